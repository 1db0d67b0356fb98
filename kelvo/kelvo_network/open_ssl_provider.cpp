#include "open_ssl_provider.h"

#include <openssl/provider.h>

void loadDefaultOpenSslProvider()
{
    // Kept for the whole process: the provider stays loaded until exit.
    static OSSL_PROVIDER *const provider = OSSL_PROVIDER_load(nullptr, "default");
    (void)provider;
}
