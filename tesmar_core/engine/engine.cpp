#include "engine.h"

Engine::Engine(QObject *parent)
    : QObject(parent)
{
}
