#pragma once

#include "logging/log_level_gate.h"

#include <QDebug>

namespace engine_impl {

// Engine log lines: category "default", no source file, line or function; the stream in its
// default mode (texts quoted).
QDebug logCritical();
QDebug logWarning();
QDebug logDebug();

} // namespace engine_impl

// logDebug() that checks the level first.
#define ENGINE_LOG_DEBUG() KELVO_IF_LOGGED(ApplicationLogLevel::Debug) engine_impl::logDebug()
