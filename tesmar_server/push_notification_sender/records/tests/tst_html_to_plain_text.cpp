#include "records/impl/html_to_plain_text.h"

#include <QtTest>

class TestHtmlToPlainText : public QObject
{
    Q_OBJECT

private slots:
    void convert_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("expected");

        QTest::newRow("paragraph") << "<p>Fish &amp; chips</p>" << 1 << "Fish & chips";
        QTest::newRow("angle brackets") << "a &lt;b&gt; c" << 1 << "a <b> c";
        QTest::newRow("whitespace and block tags kept as they are")
            << "<p> one </p>\n<p>two\t</p>" << 1 << " one \ntwo\t";
        QTest::newRow("lone closing bracket") << "1 > 0" << 1 << "1 > 0";
        QTest::newRow("unterminated tag drops the rest") << "text <b unterminated" << 1 << "text ";
        QTest::newRow("tag holding an ampersand") << "<a href=\"?a=1&b=2\">x</a>" << 1 << "x";
        QTest::newRow("decimal") << "&#65;" << 1 << "A";
        QTest::newRow("hexadecimal") << "&#x41;&#X42;" << 1 << "AB";
        QTest::newRow("outside the plane") << "&#x1F600;" << 1 << QString::fromUcs4(U"\U0001F600");
        QTest::newRow("highest code point")
            << "&#x10FFFF;" << 1 << QString::fromUcs4(U"\U0010FFFF");
        QTest::newRow("zero stays") << "&#0;" << 1 << "&#0;";
        QTest::newRow("above the highest code point stays") << "&#x110000;" << 1 << "&#x110000;";
        QTest::newRow("huge number stays")
            << "&#99999999999999999999;" << 1 << "&#99999999999999999999;";
        QTest::newRow("surrogate stays") << "&#xD800;&#56320;" << 1 << "&#xD800;&#56320;";
        QTest::newRow("no digits stay") << "&#;&#x;" << 1 << "&#;&#x;";
        QTest::newRow("other characters among the digits stay")
            << "&#6a;&#x4g;&# 65;&#+65;&#x0x41;" << 1 << "&#6a;&#x4g;&# 65;&#+65;&#x0x41;";
        QTest::newRow("decimal digits after x are hexadecimal") << "&#x20;" << 1 << " ";
        QTest::newRow("unknown name stays") << "&nosuch;" << 1 << "&nosuch;";
        QTest::newRow("names are case-sensitive") << "&AMP;&Auml;&auml;" << 1 << "&AMP;Ää";
        QTest::newRow("empty name stays") << "&;" << 1 << "&;";
        QTest::newRow("apos") << "&apos;" << 1 << "'";
        QTest::newRow("lang and rang") << "&lang;&rang;" << 1 << QStringLiteral(u"\u3008\u3009");
        QTest::newRow("nbsp and euro") << "&nbsp;&euro;" << 1 << QStringLiteral(u"\u00A0\u20AC");
        QTest::newRow("no semicolon: the rest is one reference")
            << "a & b <i>c</i>" << 1 << "a & b <i>c</i>";
        QTest::newRow("no semicolon: a name at the end") << "fish &amp" << 1 << "fish &";
        QTest::newRow("reference up to the first semicolon") << "&amp x;y" << 1 << "&amp x;y";
        QTest::newRow("without the flag ampersands are text")
            << "<b>Fish &amp; chips</b>" << 0 << "Fish &amp; chips";
        QTest::newRow("only an image") << "<img src=\"a.png\">" << 1 << "";
        QTest::newRow("empty") << "" << 1 << "";
    }

    void convert()
    {
        QFETCH(QString, html);
        QFETCH(int, flags);
        QFETCH(QString, expected);
        QCOMPARE(htmlToPlainText(html, flags), expected);
    }

    void namedEntityTable()
    {
        const QHash<QString, QString> &entities = htmlNamedEntities();
        QCOMPARE(entities.size(), 253);
        const QList<std::pair<QString, char32_t>> samples = {
            {"nbsp", 0xA0},   {"yuml", 0xFF},    {"AElig", 0xC6},    {"aelig", 0xE6},
            {"times", 0xD7},  {"divide", 0xF7},  {"quot", 0x22},     {"amp", 0x26},
            {"lt", 0x3C},     {"gt", 0x3E},      {"apos", 0x27},     {"OElig", 0x152},
            {"Yuml", 0x178},  {"euro", 0x20AC},  {"rsaquo", 0x203A}, {"fnof", 0x192},
            {"Omega", 0x3A9}, {"sigmaf", 0x3C2}, {"piv", 0x3D6},     {"alefsym", 0x2135},
            {"hArr", 0x21D4}, {"sdot", 0x22C5},  {"rfloor", 0x230B}, {"lang", 0x3008},
            {"rang", 0x3009}, {"loz", 0x25CA},   {"diams", 0x2666}};
        for (const auto &[name, codePoint] : samples)
            QCOMPARE(entities.value(name), QString::fromUcs4(&codePoint, 1));
        for (const QString &text : entities)
            QCOMPARE(text.toUcs4().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestHtmlToPlainText)
#include "tst_html_to_plain_text.moc"
