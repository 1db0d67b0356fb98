#include "engine.h"

// Engine::create is defined with the implementation (impl/engine_impl.cpp).

Engine::Engine(QObject *parent)
    : QObject(parent)
{
}
