#include "records/impl/html_to_plain_text.h"

#include <QStringView>

#include <iterator>

namespace {

struct NamedEntity {
    const char *name;
    char32_t codePoint;
};

// Code points 160 to 255 in order.
constexpr const char *latin1EntityNames[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

constexpr NamedEntity otherEntities[] = {
    // Special characters.
    {"quot", 34},
    {"amp", 38},
    {"apos", 39},
    {"lt", 60},
    {"gt", 62},
    {"OElig", 338},
    {"oelig", 339},
    {"Scaron", 352},
    {"scaron", 353},
    {"Yuml", 376},
    {"circ", 710},
    {"tilde", 732},
    {"ensp", 8194},
    {"emsp", 8195},
    {"thinsp", 8201},
    {"zwnj", 8204},
    {"zwj", 8205},
    {"lrm", 8206},
    {"rlm", 8207},
    {"ndash", 8211},
    {"mdash", 8212},
    {"lsquo", 8216},
    {"rsquo", 8217},
    {"sbquo", 8218},
    {"ldquo", 8220},
    {"rdquo", 8221},
    {"bdquo", 8222},
    {"dagger", 8224},
    {"Dagger", 8225},
    {"permil", 8240},
    {"lsaquo", 8249},
    {"rsaquo", 8250},
    {"euro", 8364},
    // Symbols and Greek letters.
    {"fnof", 402},
    {"Alpha", 913},
    {"Beta", 914},
    {"Gamma", 915},
    {"Delta", 916},
    {"Epsilon", 917},
    {"Zeta", 918},
    {"Eta", 919},
    {"Theta", 920},
    {"Iota", 921},
    {"Kappa", 922},
    {"Lambda", 923},
    {"Mu", 924},
    {"Nu", 925},
    {"Xi", 926},
    {"Omicron", 927},
    {"Pi", 928},
    {"Rho", 929},
    {"Sigma", 931},
    {"Tau", 932},
    {"Upsilon", 933},
    {"Phi", 934},
    {"Chi", 935},
    {"Psi", 936},
    {"Omega", 937},
    {"alpha", 945},
    {"beta", 946},
    {"gamma", 947},
    {"delta", 948},
    {"epsilon", 949},
    {"zeta", 950},
    {"eta", 951},
    {"theta", 952},
    {"iota", 953},
    {"kappa", 954},
    {"lambda", 955},
    {"mu", 956},
    {"nu", 957},
    {"xi", 958},
    {"omicron", 959},
    {"pi", 960},
    {"rho", 961},
    {"sigmaf", 962},
    {"sigma", 963},
    {"tau", 964},
    {"upsilon", 965},
    {"phi", 966},
    {"chi", 967},
    {"psi", 968},
    {"omega", 969},
    {"thetasym", 977},
    {"upsih", 978},
    {"piv", 982},
    {"bull", 8226},
    {"hellip", 8230},
    {"prime", 8242},
    {"Prime", 8243},
    {"oline", 8254},
    {"frasl", 8260},
    {"weierp", 8472},
    {"image", 8465},
    {"real", 8476},
    {"trade", 8482},
    {"alefsym", 8501},
    {"larr", 8592},
    {"uarr", 8593},
    {"rarr", 8594},
    {"darr", 8595},
    {"harr", 8596},
    {"crarr", 8629},
    {"lArr", 8656},
    {"uArr", 8657},
    {"rArr", 8658},
    {"dArr", 8659},
    {"hArr", 8660},
    {"forall", 8704},
    {"part", 8706},
    {"exist", 8707},
    {"empty", 8709},
    {"nabla", 8711},
    {"isin", 8712},
    {"notin", 8713},
    {"ni", 8715},
    {"prod", 8719},
    {"sum", 8721},
    {"minus", 8722},
    {"lowast", 8727},
    {"radic", 8730},
    {"prop", 8733},
    {"infin", 8734},
    {"ang", 8736},
    {"and", 8743},
    {"or", 8744},
    {"cap", 8745},
    {"cup", 8746},
    {"int", 8747},
    {"there4", 8756},
    {"sim", 8764},
    {"cong", 8773},
    {"asymp", 8776},
    {"ne", 8800},
    {"equiv", 8801},
    {"le", 8804},
    {"ge", 8805},
    {"sub", 8834},
    {"sup", 8835},
    {"nsub", 8836},
    {"sube", 8838},
    {"supe", 8839},
    {"oplus", 8853},
    {"otimes", 8855},
    {"perp", 8869},
    {"sdot", 8901},
    {"lceil", 8968},
    {"rceil", 8969},
    {"lfloor", 8970},
    {"rfloor", 8971},
    // The CJK angle brackets, not U+2329 and U+232A.
    {"lang", 0x3008},
    {"rang", 0x3009},
    {"loz", 9674},
    {"spades", 9824},
    {"clubs", 9827},
    {"hearts", 9829},
    {"diams", 9830}};

QString codePointText(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

QHash<QString, QString> makeHtmlNamedEntities()
{
    QHash<QString, QString> entities;
    char32_t codePoint = 160;
    for (const char *name : latin1EntityNames)
        entities.insert(QString::fromLatin1(name), codePointText(codePoint++));
    for (const NamedEntity &entity : otherEntities)
        entities.insert(QString::fromLatin1(entity.name), codePointText(entity.codePoint));
    return entities;
}

// Built before main runs, read only afterwards.
const QHash<QString, QString> namedEntities = makeHtmlNamedEntities();

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

// The character of a numeric reference's digits; empty unless every unit is a digit and the
// number is a code point other than 0 and the surrogates.
QString decodeNumericReference(QStringView digits, int base)
{
    if (digits.isEmpty())
        return QString();
    char32_t codePoint = 0;
    for (QChar c : digits) {
        const int value = digitValue(c, base);
        if (value < 0)
            return QString();
        codePoint = codePoint * base + value;
        if (codePoint > 0x10FFFF)
            return QString();
    }
    if (codePoint == 0 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return QString();
    return codePointText(codePoint);
}

// A reference without its leading "&"; its ";" is optional.
QString decodeReference(QStringView reference)
{
    if (reference.endsWith(u';'))
        reference.chop(1);
    if (reference.startsWith(u'#')) {
        reference = reference.mid(1);
        if (reference.startsWith(u'x') || reference.startsWith(u'X'))
            return decodeNumericReference(reference.mid(1), 16);
        return decodeNumericReference(reference, 10);
    }
    return namedEntities.value(reference.toString());
}

} // namespace

const QHash<QString, QString> &htmlNamedEntities()
{
    return namedEntities;
}

QString htmlToPlainText(const QString &html, int flags)
{
    const bool decodesReferences = (flags & HtmlToPlainTextDecodeReferences) != 0;
    const QStringView text(html);
    const qsizetype size = text.size();
    QString result;
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        if (c == u'<') {
            const qsizetype end = text.indexOf(u'>', i + 1);
            if (end < 0)
                break;
            i = end + 1;
        } else if (c == u'&' && decodesReferences) {
            const qsizetype semicolon = text.indexOf(u';', i + 1);
            const qsizetype end = semicolon < 0 ? size : semicolon + 1;
            const QStringView reference = text.mid(i, end - i);
            const QString decoded = decodeReference(reference.mid(1));
            if (decoded.isEmpty())
                result.append(reference);
            else
                result.append(decoded);
            i = end;
        } else {
            qsizetype end = i + 1;
            while (end < size && text.at(end) != u'<' &&
                   !(decodesReferences && text.at(end) == u'&'))
                ++end;
            result.append(text.mid(i, end - i));
            i = end;
        }
    }
    return result;
}
