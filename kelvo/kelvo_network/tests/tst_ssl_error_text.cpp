/*
 * Checks how SSL errors are turned into text: the name for a code, the number for a code without a
 * name, and the bracketed forms for one error and for a list.
 */
#include "ssl_error_text.h"

#include <QtTest>

class TestSslErrorText : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        // An int column can also carry values outside the enumeration, such as 37 and -5.
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "NoError";
        QTest::newRow("9") << 9 << "SelfSignedCertificate";
        QTest::newRow("20") << 20 << "AuthorityIssuerSerialNumberMismatch";
        // Spelled as Qt spells the enumerator.
        QTest::newRow("31") << 31 << "OcspSigRequred";
        QTest::newRow("36") << 36 << "OcspStatusUnknown";
        QTest::newRow("-1") << -1 << "UnspecifiedError";
        QTest::newRow("unknown") << 37 << "37";
        QTest::newRow("negative unknown") << -5 << "-5";
    }

    void names()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(sslErrorName(static_cast<QSslError::SslError>(value)), name);
    }

    void texts()
    {
        const QSslError selfSigned(QSslError::SelfSignedCertificate);
        const QSslError expired(QSslError::CertificateExpired);
        // The description is taken from the error object, since its wording belongs to Qt.
        const QString selfSignedText =
            "QSslError[error=SelfSignedCertificate, errorString=" + selfSigned.errorString() + "]";
        QCOMPARE(sslErrorToString(selfSigned), selfSignedText);
        QCOMPARE(sslErrorsToString({selfSigned, expired}),
                 "{" + selfSignedText + ", QSslError[error=CertificateExpired, errorString=" +
                     expired.errorString() + "]}");
        // An empty list still gives the braces.
        QCOMPARE(sslErrorsToString({}), QStringLiteral("{}"));
    }
};

QTEST_GUILESS_MAIN(TestSslErrorText)
#include "tst_ssl_error_text.moc"
