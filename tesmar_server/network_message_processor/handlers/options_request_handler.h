/*
 * Provides two handler templates that read and write one options record through a
 * ServerPropertyEngine member function given as a template argument, so that a concrete pair needs
 * only its types and its getter or setter. Both are synchronous: the base's process() sends what
 * handle() returns.
 */
#pragma once

#include "engine.h"
#include "handlers/null_options_record_check.h"
#include "handlers/request_handler.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"

namespace network_message_processor_impl {

// Answers one options record of the server as stored, or its defaults.
template <class Request, class Response, class Options, Options (ServerPropertyEngine::*get)()>
class OptionsRequestHandler : public RequestHandler
{
public:
    explicit OptionsRequestHandler(const Request &request)
        : m_request(request)
    {
    }

    std::unique_ptr<client_server_protocol::Response> handle() override
    {
        // The getter runs only now, so the response carries the options current when the request
        // is handled.
        return std::make_unique<Response>(m_request.requestId(),
                                          client_server_protocol::ResponseError(),
                                          (context()->engine()->serverPropertyEngine()->*get)());
    }

private:
    // Held by value, so the handler does not depend on the lifetime of the request it was built
    // from.
    Request m_request;
};

// Stores one options record of the server as sent; a record that did not decode is refused.
template <class Request, class Response, class Options,
          void (ServerPropertyEngine::*set)(const Options &)>
class SetOptionsRequestHandler : public RequestHandler
{
public:
    explicit SetOptionsRequestHandler(const Request &request)
        : m_request(request)
    {
    }

    std::unique_ptr<client_server_protocol::Response> handle() override
    {
        // Has to precede the setter: a null record returns here and the stored options stay as
        // they were.
        if (auto refusal = nullOptionsRecordRefusal<Response>(m_request, m_request.options()))
            return refusal;
        (context()->engine()->serverPropertyEngine()->*set)(m_request.options());
        return std::make_unique<Response>(m_request.requestId(),
                                          client_server_protocol::ResponseError());
    }

private:
    Request m_request;
};

} // namespace network_message_processor_impl
