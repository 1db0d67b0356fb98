#pragma once

// Loads OpenSSL's "default" provider into the default library context, once per
// process; later calls do nothing.
void loadDefaultOpenSslProvider();
