#include "fuzz_support.h"
#include "markdown_engine/markdown_to_html.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Mode 1 output holds only the converter's own tags, attribute values without quotes or angle
// brackets, and text whose markup characters are escaped.
bool holdsOnlyConverterMarkup(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral(
        R"(^(</?(p|h[0-9]+|blockquote|ul|ol|li|pre|em|strong|code|a)>|<li value="[^"<>]*">)"
        R"(|<a href="[^"<>]*"( title="[^"<>]*")?>|<hr/>)"
        R"(|<img src="[^"<>]*" title="[^"<>]*" alt="[^"<>]*"/>)$)"));
    static const QStringList entities = {"&lt;", "&gt;", "&amp;", "&quot;"};
    qsizetype at = 0;
    while (at < html.size()) {
        const QChar character = html.at(at);
        if (character == u'<') {
            // Attribute values hold no ">", so the first one ends the tag.
            const qsizetype end = html.indexOf(u'>', at);
            if (end < 0 || !tag.match(html.mid(at, end + 1 - at)).hasMatch())
                return false;
            at = end + 1;
        } else if (character == u'&') {
            const QStringView rest = QStringView(html).mid(at, 6);
            const auto entity = std::find_if(entities.begin(), entities.end(),
                                             [&](const QString &e) { return rest.startsWith(e); });
            if (entity == entities.end())
                return false;
            at += entity->size();
        } else if (character == u'>' || character == u'"') {
            return false;
        } else {
            ++at;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString markdown =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString html = markdownToHtml(markdown, 0);
    const QString escapedHtml = markdownToHtml(markdown, 1);
    if (!holdsOnlyConverterMarkup(escapedHtml))
        __builtin_trap();
    // The modes differ only in how text is escaped.
    const bool hasMarkupCharacters = markdown.contains(u'<') || markdown.contains(u'>') ||
                                     markdown.contains(u'&') || markdown.contains(u'"');
    if (!hasMarkupCharacters && html != escapedHtml)
        __builtin_trap();
    // Placeholder words never reach the output.
    if (!markdown.contains(QStringLiteral("MD")) && html.contains(QStringLiteral("MD")))
        __builtin_trap();
    return 0;
}
