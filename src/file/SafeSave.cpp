#include "file/SafeSave.h"

#include <QSaveFile>

Error saveFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    const auto failure = [&file, &path] { return Error(ErrorCode::FileWrite, path, file.errorString()); };
    // Unbuffered, so that every write reaches the system at once and its
    // failure carries the system's reason. Through Qt's write buffer a failure
    // would show only when the buffer is flushed, as "Unknown error", and the
    // commit would still put the cut file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure();
    for (qsizetype done = 0; done < bytes.size();) {
        // A short write is followed by another, which fails with the reason.
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const Error error = failure();
            file.cancelWriting();
            return error;
        }
        done += written;
    }
    if (!file.commit())
        return failure();
    return {};
}
