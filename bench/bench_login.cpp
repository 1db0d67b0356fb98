// Logins against the real server program: tesmar_server_app runs as a child process over a
// temporary storage directory holding kUsers accounts. Each iteration connects kClients TLS
// clients on loopback, spread over a few client threads with a bounded number in flight:
// BM_BareTlsHandshakes only completes the TLS handshake, BM_Logins then sends HandshakeRequest
// and LoginRequest (each user once per iteration) and waits for a successful LoginResponse.
// Both report their rate; the ratio of logins to bare TLS handshakes is printed at the end.
// Each runs against two servers: one with the self-signed certificate the server makes itself
// (a 4096-bit RSA key) and one with an administrator's certificate on a P-256 EC key.

#include "app/tesmar_server_app.h"
#include "bench_support.h"
#include "dao/server_property_dao.h"
#include "dao/user_dao.h"
#include "messages/connection/handshake_request.h"
#include "messages/connection/login_request.h"
#include "messages/connection/login_response.h"
#include "open_file_limit.h"
#include "options/server_ssl_options.h"
#include "records/server_property.h"
#include "records/user.h"
#include "storage_impl.h"
#include "util/host_port.h"
#include "values/data_frame.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace client_server_protocol;

namespace {

constexpr int kClients = 1000;
constexpr int kClientThreadCount = 8;
// Connections in flight per client thread; all of them together stay below the listen backlog.
constexpr int kInFlightPerThread = 6;
constexpr int kTimeoutMillis = 120000;
const QString kPassword = QStringLiteral("Bench-Login-Pw-42!");

enum class Mode { BareTls, Login };
enum class Identity { SelfSignedRsa4096, AdministratorEcP256 };
constexpr int kIdentityCount = 2;
const char *const kIdentityNames[kIdentityCount] = {"self-signed RSA-4096",
                                                    "administrator's EC P-256"};

struct Counters {
    std::atomic<int> done{0};
    std::atomic<int> failed{0};
};

QByteArray frameOf(const NetworkMessage &message)
{
    return DataFrame(message.toByteArray(false)).toByteArray();
}

QString userNameOf(int index)
{
    return QStringLiteral("user%1").arg(index);
}

class ClientGroup;

// One connection; lives on its group's thread and deletes itself once done.
class BenchClient : public QObject
{
public:
    BenchClient(quint16 port, Mode mode, int userIndex, ClientGroup *group);

private:
    void onReadyRead();
    void finish(bool isSuccess);

    ClientGroup *m_group;
    Mode m_mode;
    int m_userIndex;
    QSslSocket m_socket;
    QByteArray m_inBuffer;
    bool m_isFinished = false;
};

// The connections of one client thread: the users whose index modulo the thread count is the
// group's, with at most kInFlightPerThread at a time.
class ClientGroup : public QObject
{
public:
    ClientGroup(int groupIndex, quint16 port, Counters *counters)
        : m_groupIndex(groupIndex)
        , m_port(port)
        , m_counters(counters)
    {
    }

    void start(Mode mode)
    {
        m_mode = mode;
        m_nextUserIndex = m_groupIndex;
        for (int i = 0; i < kInFlightPerThread; ++i)
            startNext();
    }

    void onClientFinished(bool isSuccess)
    {
        (isSuccess ? m_counters->done : m_counters->failed).fetch_add(1);
        startNext();
    }

private:
    void startNext()
    {
        if (m_nextUserIndex >= kClients)
            return;
        new BenchClient(m_port, m_mode, m_nextUserIndex, this);
        m_nextUserIndex += kClientThreadCount;
    }

    int m_groupIndex;
    quint16 m_port;
    Counters *m_counters;
    Mode m_mode = Mode::BareTls;
    int m_nextUserIndex = 0;
};

BenchClient::BenchClient(quint16 port, Mode mode, int userIndex, ClientGroup *group)
    : QObject(group)
    , m_group(group)
    , m_mode(mode)
    , m_userIndex(userIndex)
{
    QSslConfiguration configuration = m_socket.sslConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_socket.setSslConfiguration(configuration);
    connect(&m_socket, &QSslSocket::encrypted, this, [this] {
        if (m_mode == Mode::BareTls) {
            finish(true);
            return;
        }
        static const QByteArray handshake =
            frameOf(HandshakeRequest(1, 21, HostPort(), NetworkMessageType::allValues()));
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_socket.write(handshake);
    });
    connect(&m_socket, &QIODevice::readyRead, this, &BenchClient::onReadyRead);
    connect(&m_socket, &QAbstractSocket::errorOccurred, this, [this] {
        if (!m_isFinished)
            std::fprintf(stderr, "client socket error: %s\n", qPrintable(m_socket.errorString()));
        finish(false);
    });
    m_socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
}

void BenchClient::onReadyRead()
{
    m_inBuffer.append(m_socket.readAll());
    for (;;) {
        const DataFrame frame = DataFrame::readFrom(&m_inBuffer, 0x800000);
        if (frame.isNull())
            return;
        const QByteArray &payload = frame.payload();
        if (payload.size() < 2)
            continue;
        // The handshake answer, with its list of every type, comes compressed.
        qint16 type = qFromLittleEndian<qint16>(payload.constData());
        if (type == qint16(NetworkMessageType::NetworkMessageWithCompressedArgsDataMark) &&
            payload.size() >= 4) {
            type = qFromLittleEndian<qint16>(payload.constData() + 2);
        }
        if (type == NetworkMessageType::HandshakeResponse) {
            m_socket.write(frameOf(LoginRequest(2, userNameOf(m_userIndex), kPassword,
                                                ClientType::LinuxDesktop, QString(), false)));
        } else if (type == NetworkMessageType::LoginResponse) {
            const auto message = NetworkMessage::createFromByteArray(payload);
            const auto *response = dynamic_cast<const LoginResponse *>(message.get());
            const bool isSuccess =
                response != nullptr && response->status() == LoginResponseStatus::Success;
            if (!isSuccess)
                std::fprintf(stderr, "login of %s refused\n", qPrintable(userNameOf(m_userIndex)));
            finish(isSuccess);
            return;
        }
    }
}

void BenchClient::finish(bool isSuccess)
{
    if (m_isFinished)
        return;
    m_isFinished = true;
    m_socket.abort();
    m_group->onClientFinished(isSuccess);
    deleteLater();
}

// The server program with its storage and the client threads, for the whole run.
class LoginBench
{
public:
    explicit LoginBench(Identity identity);

    bool isReady() const { return m_port != 0; }

    // Seconds until every client is done, or a negative value when one failed.
    double run(Mode mode)
    {
        m_counters.done.store(0);
        m_counters.failed.store(0);
        QElapsedTimer elapsed;
        elapsed.start();
        for (ClientGroup *group : m_groups)
            QMetaObject::invokeMethod(group, [group, mode] { group->start(mode); });
        QDeadlineTimer deadline(kTimeoutMillis);
        while (m_counters.done.load() + m_counters.failed.load() < kClients) {
            if (deadline.hasExpired())
                return -1;
            QThread::usleep(100);
        }
        const double seconds = elapsed.nsecsElapsed() / 1e9;
        return m_counters.failed.load() == 0 ? seconds : -1;
    }

    ~LoginBench()
    {
        for (auto &thread : m_threads) {
            thread->quit();
            thread->wait();
        }
        m_server.terminate();
        if (!m_server.waitForFinished(30000))
            m_server.kill();
    }

private:
    void startServer(Identity identity)
    {
        const QString storageDir = m_folder.path() + QStringLiteral("/storage");
        if (!writeUsers(storageDir))
            return;
        if (identity == Identity::AdministratorEcP256 && !writeEcCertificate(storageDir))
            return;
        const QString logPath = m_folder.path() + QStringLiteral("/server.log");
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.setStandardOutputFile(logPath);
        m_server.start(QStringLiteral(TESMAR_SERVER_APP_PATH),
                       {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                        QStringLiteral("--storage-dir"), storageDir});
        m_port = waitForPort(logPath);
        if (m_port == 0) {
            std::fprintf(stderr, "tesmar_server_app did not start listening\n");
            return;
        }
        for (int i = 0; i < kClientThreadCount; ++i) {
            m_threads.push_back(std::make_unique<QThread>());
            auto *group = new ClientGroup(i, m_port, &m_counters);
            group->moveToThread(m_threads.back().get());
            QObject::connect(m_threads.back().get(), &QThread::finished, group,
                             &QObject::deleteLater);
            m_threads.back()->start();
            m_groups.push_back(group);
        }
    }

    // One password hash for all: the accounts are the same work for the server to check.
    static bool writeUsers(const QString &storageDir)
    {
        if (!QDir().mkpath(storageDir))
            return false;
        StorageImpl storage(storageDir + QLatin1Char('/') + TesmarServerApp::databaseFileName);
        const QString passwordHash = User::calculatePasswordHash(kPassword);
        for (int i = 0; i < kClients; ++i) {
            storage.userDao()->insertOrReplaceUser(User(i + 1, userNameOf(i), passwordHash,
                                                        UserStatus::Active, false, UserProperties(),
                                                        1, 1));
        }
        return true;
    }

    // A self-signed certificate on a new P-256 key, stored as the administrator's TLS options.
    bool writeEcCertificate(const QString &storageDir)
    {
        const QString keyPath = m_folder.path() + QStringLiteral("/key.pem");
        const QString certificatePath = m_folder.path() + QStringLiteral("/certificate.pem");
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                       QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-keyout"),
                       keyPath, QStringLiteral("-out"), certificatePath});
        if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
            openssl.exitCode() != 0) {
            std::fprintf(stderr, "openssl could not make the EC certificate\n");
            return false;
        }
        QFile key(keyPath);
        QFile certificate(certificatePath);
        if (!key.open(QIODevice::ReadOnly) || !certificate.open(QIODevice::ReadOnly))
            return false;
        StorageImpl storage(storageDir + QLatin1Char('/') + TesmarServerApp::databaseFileName);
        storage.serverPropertyDao()->insertOrReplaceServerProperty(
            ServerProperty::fromServerSslOptions(
                ServerSslOptions(true, QString::fromUtf8(certificate.readAll()),
                                 QString::fromUtf8(key.readAll()), QString())));
        return true;
    }

    quint16 waitForPort(const QString &logPath)
    {
        static const QRegularExpression listening(QStringLiteral("Listening on [^\\s]+:(\\d+)"));
        QDeadlineTimer deadline(kTimeoutMillis);
        while (!deadline.hasExpired() && m_server.state() != QProcess::NotRunning) {
            QFile log(logPath);
            if (log.open(QIODevice::ReadOnly)) {
                const QRegularExpressionMatch match =
                    listening.match(QString::fromUtf8(log.readAll()));
                if (match.hasMatch())
                    return quint16(match.captured(1).toUInt());
            }
            m_server.waitForFinished(50);
        }
        return 0;
    }

    QTemporaryDir m_folder;
    QProcess m_server;
    quint16 m_port = 0;
    Counters m_counters;
    std::vector<std::unique_ptr<QThread>> m_threads;
    std::vector<ClientGroup *> m_groups;
};

LoginBench::LoginBench(Identity identity)
{
    startServer(identity);
}

LoginBench *theBenches[kIdentityCount] = {};
std::vector<double> bareTlsRates[kIdentityCount];
std::vector<double> loginRates[kIdentityCount];

// The benchmark's argument is the server's identity.
void runClients(benchmark::State &state, Mode mode, std::vector<double> *rates)
{
    const int identity = int(state.range(0));
    state.SetLabel(kIdentityNames[identity]);
    rates += identity;
    LoginBench *bench = theBenches[identity];
    if (!bench->isReady()) {
        state.SkipWithError("the server program did not start");
        return;
    }
    for (auto _ : state) {
        const double seconds = bench->run(mode);
        if (seconds < 0) {
            state.SkipWithError("a client failed or the time ran out");
            return;
        }
        state.SetIterationTime(seconds);
        rates->push_back(kClients / seconds);
        state.counters["per_second"] = kClients / seconds;
    }
}

void BM_BareTlsHandshakes(benchmark::State &state)
{
    runClients(state, Mode::BareTls, bareTlsRates);
}
BENCHMARK(BM_BareTlsHandshakes)
    ->DenseRange(0, kIdentityCount - 1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

void BM_Logins(benchmark::State &state)
{
    runClients(state, Mode::Login, loginRates);
}
BENCHMARK(BM_Logins)
    ->DenseRange(0, kIdentityCount - 1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    bench_support::raiseOpenFileLimit();
    QCoreApplication application(argc, argv);
    LoginBench selfSigned(Identity::SelfSignedRsa4096);
    LoginBench administrator(Identity::AdministratorEcP256);
    theBenches[int(Identity::SelfSignedRsa4096)] = &selfSigned;
    theBenches[int(Identity::AdministratorEcP256)] = &administrator;
    const int result = bench_support::runInterleavedBenchmarks(argc, argv);
    for (int identity = 0; identity < kIdentityCount; ++identity) {
        if (bareTlsRates[identity].empty() || loginRates[identity].empty())
            continue;
        const double bareTls = bench_support::median(bareTlsRates[identity]);
        const double logins = bench_support::median(loginRates[identity]);
        std::printf("%s, %d clients, medians: %.0f bare TLS handshakes/s, %.0f logins/s "
                    "(TLS, handshake and login), ratio %.2f\n",
                    kIdentityNames[identity], kClients, bareTls, logins, logins / bareTls);
    }
    return result;
}
