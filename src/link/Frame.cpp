#include "link/Frame.h"

quint8 xorChecksum(const QByteArray &bytes)
{
    quint8 sum = 0;
    for (char byte : bytes)
        sum ^= quint8(byte);
    return sum;
}

QByteArray BuildFrame(const QString &hex)
{
    QByteArray frame = fromHexText(hex).value_or(QByteArray());
    frame.append(char(xorChecksum(frame)));
    return frame;
}

QString readRequest(int address, int length)
{
    return QStringLiteral("5203") + hexNumber(address, 4) + hexNumber(length, 2);
}

QString writeFrame(int address, const QByteArray &data)
{
    return QStringLiteral("57") + hexNumber(2 + int(data.size()), 2) + hexNumber(address, 4) + toHexText(data);
}

bool isBusy(const QString &reply)
{
    return reply == BusyReply;
}

bool isAcknowledge(const QString &reply)
{
    return reply == AcknowledgeReply;
}

bool isDataFrame(const QString &reply)
{
    return reply.startsWith(QLatin1String("57"));
}

bool hasValidChecksum(const QString &reply)
{
    const std::optional<QByteArray> bytes = fromHexText(reply);
    if (!bytes || bytes->size() < 2)
        return false;
    return xorChecksum(bytes->left(bytes->size() - 1)) == quint8(bytes->back());
}

QByteArray replyData(const QString &reply)
{
    if (reply.size() < 10)
        return {};
    return fromHexText(QStringView(reply).mid(8, reply.size() - 10)).value_or(QByteArray());
}
