/*
 * Converts between text and GBK bytes through Qt's converters, and makes each failure name its
 * place. Both directions first confirm through requireCodePage that Qt can convert GBK at all.
 * Decoding then checks the byte structure itself before calling the decoder. Encoding, when Qt's
 * encoder reports an error, encodes one character at a time to name the first character GBK cannot
 * hold. Each function writes its output argument only on success.
 */
#include "model/GbkText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char *Gbk = "GBK";

bool isLeadByte(uchar b) { return b >= 0x81 && b <= 0xFE; }
bool isTrailByte(uchar b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); }

QString hex(uint value, int digits) { return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper(); }

// Qt's GBK decoder turns even bytes that start no character (FF) into private
// characters instead of failing, so the structure is checked first. A single
// 80 is the euro sign, which the encoder writes.
Error checkGbkBytes(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        // Bytes up to 80 stand alone: ASCII and the single 80.
        if (b <= 0x80)
            continue;
        const bool hasNext = i + 1 < bytes.size();
        // In 41 81 20, the 81 finds no trail byte after it, and the message names bytes 2 and 3
        // (81 20); positions count from 1.
        if (isLeadByte(b) && hasNext && isTrailByte(uchar(bytes[i + 1]))) {
            ++i;
            continue;
        }
        // A lead byte is named with the byte that fails to complete it.
        if (isLeadByte(b) && hasNext)
            return {ErrorCode::FileFormat, {},
                    QStringLiteral("bytes %1 and %2 (%3 %4) are not GBK text")
                        .arg(i + 1)
                        .arg(i + 2)
                        .arg(hex(b, 2), hex(uchar(bytes[i + 1]), 2))};
        // Reached for a byte such as FF that starts nothing, or for a lead byte that is the last
        // byte.
        return {ErrorCode::FileFormat, {}, QStringLiteral("byte %1 (%2) is not GBK text").arg(i + 1).arg(hex(b, 2))};
    }
    return {};
}

} // namespace

Error requireCodePage(const QStringConverter &converter, const char *name, ErrorCode code)
{
    if (converter.isValid())
        return {};
    return {code, {},
            QStringLiteral("this build of Qt cannot convert the %1 code page (Qt needs its ICU support for it)")
                .arg(QLatin1String(name))};
}

Error decodeGbk(QByteArrayView bytes, QString *text)
{
    QStringDecoder decoder(Gbk, QStringConverter::Flag::Stateless);
    // The code page is checked first, so a Qt without GBK support is reported as FileRead rather
    // than as a format fault in the data.
    if (const Error missing = requireCodePage(decoder, Gbk, ErrorCode::FileRead); missing.failed())
        return missing;
    // The structure check must run before decoding, because the decoder would turn such bytes into
    // private characters instead of failing.
    if (const Error invalid = checkGbkBytes(bytes); invalid.failed())
        return invalid;
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return {ErrorCode::FileFormat, {}, QStringLiteral("the text holds bytes that are not GBK text")};
    *text = std::move(decoded);
    return {};
}

Error encodeGbk(QStringView text, QByteArray *bytes)
{
    QStringEncoder encoder(Gbk, QStringConverter::Flag::Stateless);
    if (const Error missing = requireCodePage(encoder, Gbk, ErrorCode::FileWrite); missing.failed())
        return missing;
    QByteArray encoded = encoder.encode(text);
    if (!encoder.hasError()) {
        *bytes = std::move(encoded);
        return {};
    }
    // Which character it was, for the message.
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        const QStringView character = text.sliced(i, pair ? 2 : 1);
        const uint code = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        QStringEncoder one(Gbk, QStringConverter::Flag::Stateless);
        const QByteArray encodedAlone = one.encode(character);
        if (one.hasError())
            return {ErrorCode::FileWrite, {},
                    QStringLiteral("\"%1\" (U+%2) cannot be stored in the GBK code page").arg(character, hex(code, 4))};
        i += character.size();
    }
    // Reached when every character encodes on its own although the whole text did not.
    return {ErrorCode::FileWrite, {}, QStringLiteral("the text cannot be stored in the GBK code page")};
}
