#pragma once

#include "wire/response.h"

#include <QString>

#include <memory>

// The outcome of a request run without a connection: its response, or an error text.
struct RequestResult {
    std::shared_ptr<client_server_protocol::Response> response;
    QString errorText;
};
