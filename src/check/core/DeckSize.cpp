/*
 * Compiles a deck to WBXML with libwbxml2 to learn its compiled size. compile first refuses text
 * past the size or tag limits. It then creates a converter held by a unique_ptr, so each later
 * return destroys it. Larger texts have the string table turned off, and the declaration is
 * rewritten to name UTF-8 before the run. The output buffer is freed at once: the Result keeps
 * only its length, or a Russian message chosen by the library's error code.
 */
#include "check/core/DeckSize.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cstdlib>
#include <memory>

#include <wbxml/wbxml.h>

namespace DeckSize {

namespace {

// libwbxml2 slows down with the square of the siblings and, with its string
// table, far faster still, so it gets only decks of a size phones could take.
constexpr qsizetype kLargestText = 256 * 1024;
// Compared with the count of '<' bytes in compile.
constexpr qsizetype kMostTags = 8000;
constexpr qsizetype kLargestShared = 16 * 1024;  // with the string table

// The text as libwbxml2 must see it: declared as UTF-8.
QByteArray declaredUtf8(QByteArrayView utf8)
{
    QByteArray xml = utf8.toByteArray();
    // These three bytes are the UTF-8 byte order mark.
    if (xml.startsWith("\xEF\xBB\xBF"))
        xml.remove(0, 3);  // the mark is not text, and the text is UTF-8 in any case
    if (!xml.startsWith("<?xml"))
        return xml;
    const qsizetype end = xml.indexOf("?>");
    if (end < 0)
        return xml;
    // Any encoding="…" or encoding='…' in the declaration, with spaces allowed round '=', becomes
    // encoding="UTF-8": encoding = 'windows-1251' turns into encoding="UTF-8".
    static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    QString declaration = QString::fromUtf8(xml.left(end));
    declaration.replace(encoding, QStringLiteral("encoding=\"UTF-8\""));
    // Only the declaration passes through QString; everything from "?>" on is appended untouched.
    return declaration.toUtf8() + xml.mid(end);
}

// The compiler's failure in our own words; its English texts are not shown.
QString failure(WBXMLError error)
{
    switch (error) {
    case WBXML_ERROR_XML_PARSING_FAILED:
        return QStringLiteral("разбор XML не удался (проверьте объявление <?xml …?> и кодировку)");
    case WBXML_ERROR_UNKNOWN_XML_LANGUAGE:
    case WBXML_ERROR_UNKNOWN_PUBLIC_ID:
    case WBXML_ERROR_LANG_TABLE_UNDEFINED:
        return QStringLiteral("компилятор не узнал язык документа: нужен тип документа WML 1.1, 1.2 или 1.3");
    case WBXML_ERROR_UNKNOWN_TAG:
    case WBXML_ERROR_TAG_TABLE_UNDEFINED:
        return QStringLiteral("в колоде есть элемент, которого в WML нет");
    case WBXML_ERROR_UNKNOWN_ATTR:
    case WBXML_ERROR_UNKNOWN_ATTR_VALUE:
    case WBXML_ERROR_ATTR_TABLE_UNDEFINED:
    case WBXML_ERROR_ATTR_VALUE_TABLE_UNDEFINED:
        return QStringLiteral("в колоде есть атрибут, которого в WML нет");
    case WBXML_ERROR_NO_CHARSET_CONV:
    case WBXML_ERROR_CHARSET_STR_LEN:
    case WBXML_ERROR_CHARSET_UNKNOWN:
    case WBXML_ERROR_CHARSET_CONV_INIT:
    case WBXML_ERROR_CHARSET_CONV:
    case WBXML_ERROR_CHARSET_NOT_FOUND:
        return QStringLiteral("кодировку колоды перевести не удалось");
    case WBXML_ERROR_NOT_ENOUGH_MEMORY:
        return QStringLiteral("компилятору не хватило памяти");
    default:
        // Codes not named above are reported by number.
        return QStringLiteral("компилятор отказался её обработать (код ошибки libwbxml2: %1)").arg(int(error));
    }
}

// Lets unique_ptr destroy the converter through the library's own call.
struct ConverterDeleter {
    void operator()(WBXMLConvXML2WBXML *converter) const { wbxml_conv_xml2wbxml_destroy(converter); }
};

} // namespace

Result compile(QByteArrayView utf8)
{
    Result result;
    // Every '<' byte counts toward the tag limit, comments and declarations included; a 300 KB
    // text fails on size before the count matters.
    if (utf8.size() > kLargestText || utf8.count('<') > kMostTags) {
        result.error = QStringLiteral("колода больше %1 КБ или %2 тегов, на телефон она не поместится")
                           .arg(kLargestText / 1024)
                           .arg(kMostTags);
        return result;
    }
    WBXMLConvXML2WBXML *raw = nullptr;
    // Both a failing code and a null converter end here, with no converter to destroy.
    if (wbxml_conv_xml2wbxml_create(&raw) != WBXML_OK || !raw) {
        result.error = QStringLiteral("libwbxml2 не запустился");
        return result;
    }
    const std::unique_ptr<WBXMLConvXML2WBXML, ConverterDeleter> converter(raw);
    // shared records whether the string table was used: on at 16 KB or less, off above that.
    result.shared = utf8.size() <= kLargestShared;
    if (!result.shared)
        wbxml_conv_xml2wbxml_disable_string_table(converter.get());
    // A mutable copy, since the run call takes a non-const pointer to the text.
    QByteArray xml = declaredUtf8(utf8);
    WB_UTINY *wbxml = nullptr;
    WB_ULONG length = 0;
    const WBXMLError error = wbxml_conv_xml2wbxml_run(converter.get(), reinterpret_cast<WB_UTINY *>(xml.data()),
                                                      static_cast<WB_ULONG>(xml.size()), &wbxml, &length);
    if (error != WBXML_OK) {
        result.error = failure(error);
        // The buffer is freed on failure too; std::free on a null pointer does nothing.
        std::free(wbxml);
        return result;
    }
    result.ok = true;
    // Only the length is kept; the compiled bytes are freed on the next line.
    result.bytes = qsizetype(length);
    std::free(wbxml);
    return result;
}

} // namespace DeckSize
