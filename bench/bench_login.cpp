// Logins against the real server program: tesmar_server_app runs as a child process over a
// temporary storage directory holding kUsers accounts. Each iteration connects kClients TLS
// clients on loopback, spread over a few client threads with a bounded number in flight:
// BM_BareTlsHandshakes only completes the TLS handshake, BM_Logins then sends HandshakeRequest
// and LoginRequest (each user once per iteration) and waits for a successful LoginResponse.
// Both report their rate; the ratio of logins to bare TLS handshakes is printed at the end.
// Each runs against two servers: one with the self-signed certificate the server makes itself
// (a 4096-bit RSA key) and one with an administrator's certificate on a P-256 EC key.

#include "bench_accounts.h"
#include "bench_support.h"
#include "dao/server_property_dao.h"
#include "login_burst.h"
#include "open_file_limit.h"
#include "options/server_ssl_options.h"
#include "records/server_property.h"
#include "server_program.h"
#include "storage_impl.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

using bench_support::LoginBurst;

namespace {

constexpr int kClients = 1000;

enum class Identity { SelfSignedRsa4096, AdministratorEcP256 };
constexpr int kIdentityCount = 2;
const char *const kIdentityNames[kIdentityCount] = {"self-signed RSA-4096",
                                                    "administrator's EC P-256"};

// The server program with its storage and the client threads, for the whole run.
class LoginBench
{
public:
    explicit LoginBench(Identity identity)
    {
        const QString storageDir = m_folder.path() + QStringLiteral("/storage");
        if (!bench_support::writeBenchUsers(storageDir, kClients))
            return;
        if (identity == Identity::AdministratorEcP256 && !writeEcCertificate(storageDir))
            return;
        if (m_server.start(storageDir, m_folder.path() + QStringLiteral("/server.log")))
            m_clients =
                std::make_unique<LoginBurst>(m_server.port(), kClients, m_server.processId());
    }

    bool isReady() const { return m_clients != nullptr; }

    // Its seconds are negative when a client failed.
    LoginBurst::Outcome run(LoginBurst::Mode mode) { return m_clients->run(mode); }

private:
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
        StorageImpl storage(ServerProgram::databasePath(storageDir));
        storage.serverPropertyDao()->insertOrReplaceServerProperty(
            ServerProperty::fromServerSslOptions(
                ServerSslOptions(true, QString::fromUtf8(certificate.readAll()),
                                 QString::fromUtf8(key.readAll()), QString())));
        return true;
    }

    QTemporaryDir m_folder;
    // Declared before the clients, so that they end first.
    ServerProgram m_server;
    std::unique_ptr<LoginBurst> m_clients;
};

LoginBench *theBenches[kIdentityCount] = {};
std::vector<double> bareTlsRates[kIdentityCount];
std::vector<double> loginRates[kIdentityCount];
// Processor milliseconds per login: the server's, its main thread's and the clients'.
std::vector<double> loginServerCpu[kIdentityCount];
std::vector<double> loginServerMainThreadCpu[kIdentityCount];
std::vector<double> loginClientCpu[kIdentityCount];

// The benchmark's argument is the server's identity.
void runClients(benchmark::State &state, LoginBurst::Mode mode, std::vector<double> *rates)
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
        const LoginBurst::Outcome outcome = bench->run(mode);
        if (outcome.seconds < 0) {
            state.SkipWithError("a client failed or the time ran out");
            return;
        }
        state.SetIterationTime(outcome.seconds);
        rates->push_back(kClients / outcome.seconds);
        state.counters["per_second"] = kClients / outcome.seconds;
        state.counters["server_cpu_ms"] = outcome.serverCpuMillisEach;
        state.counters["server_main_ms"] = outcome.serverMainThreadCpuMillisEach;
        state.counters["client_cpu_ms"] = outcome.clientCpuMillisEach;
        if (mode == LoginBurst::Mode::Login) {
            loginServerCpu[identity].push_back(outcome.serverCpuMillisEach);
            loginServerMainThreadCpu[identity].push_back(outcome.serverMainThreadCpuMillisEach);
            loginClientCpu[identity].push_back(outcome.clientCpuMillisEach);
        }
    }
}

void BM_BareTlsHandshakes(benchmark::State &state)
{
    runClients(state, LoginBurst::Mode::BareTls, bareTlsRates);
}
BENCHMARK(BM_BareTlsHandshakes)
    ->DenseRange(0, kIdentityCount - 1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

void BM_Logins(benchmark::State &state)
{
    runClients(state, LoginBurst::Mode::Login, loginRates);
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
                    "(TLS, handshake and login), ratio %.2f; processor time per login: server "
                    "%.2f ms (its main thread %.2f ms), clients %.2f ms\n",
                    kIdentityNames[identity], kClients, bareTls, logins, logins / bareTls,
                    bench_support::median(loginServerCpu[identity]),
                    bench_support::median(loginServerMainThreadCpu[identity]),
                    bench_support::median(loginClientCpu[identity]));
    }
    return result;
}
