#include "LanguagePack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

QString cutToBytes(const QString &text, int maxBytes)
{
    int bytes = 0;
    for (int i = 0; i < text.size(); ++i) {
        const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
            ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
            : text.at(i).unicode();
        const int width = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (bytes + width > maxBytes)
            return text.left(i);
        bytes += width;
        if (c >= 0x10000)
            ++i;
    }
    return text;
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool LanguagePack::isValidName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return plain.match(name).hasMatch();
}

QString LanguagePack::filePath(const QString &dir, const QString &name)
{
    return QDir(dir).filePath(name + Extension);
}

LanguagePack::Status LanguagePack::load(const QString &dir, const QString &name, QString *error)
{
    if (!isValidName(name)) {
        fail(error, QStringLiteral("invalid language name '%1'").arg(name));
        return Status::Failed;
    }
    const QString path = filePath(dir, name);
    const QFileInfo info(path);
    if (!info.exists()) {
        fail(error, QStringLiteral("%1: language pack not found").arg(path));
        return Status::NotFound;
    }
    if (!info.isFile()) {
        fail(error, QStringLiteral("%1: not a file").arg(path));
        return Status::Failed;
    }
    if (info.size() > MaxFileBytes) {
        fail(error, QStringLiteral("%1: file too large for a language pack").arg(path));
        return Status::Failed;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return Status::Failed;
    }
    const QByteArray data = file.read(MaxFileBytes + 1);
    if (data.size() > MaxFileBytes) {
        fail(error, QStringLiteral("%1: file too large for a language pack").arg(path));
        return Status::Failed;
    }
    if (!parse(data, path, error))
        return Status::Failed;
    m_name = name;
    return Status::Loaded;
}

bool LanguagePack::parse(const QByteArray &data, const QString &source, QString *error)
{
    QStringDecoder decode(QStringConverter::Utf8);
    const QString content = decode(data);
    if (decode.hasError())
        return fail(error, QStringLiteral("%1: not valid UTF-8 text").arg(source));

    QHash<int, QString> texts;
    QHash<int, int> lineOf;
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1Char(';')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        bool isNumber = false;
        const int number = eq < 0 ? 0 : line.left(eq).trimmed().toInt(&isNumber, 10);
        if (!isNumber)
            return fail(error, QStringLiteral("%1:%2: expected NUMBER=TEXT").arg(source).arg(lineNo));
        if (number < 1 || number > PackText::Last)
            return fail(error, QStringLiteral("%1:%2: text number %3 outside 1..%4")
                                   .arg(source).arg(lineNo).arg(number).arg(PackText::Last));
        if (texts.contains(number))
            return fail(error, QStringLiteral("%1:%2: text %3 already given on line %4")
                                   .arg(source).arg(lineNo).arg(number).arg(lineOf.value(number)));
        texts.insert(number, cutToBytes(line.mid(eq + 1), MaxTextBytes));
        lineOf.insert(number, lineNo);
    }
    m_texts = texts;
    return true;
}
