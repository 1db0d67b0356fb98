#include "user_engine.h"

UserEngine::UserEngine(QObject *parent)
    : QObject(parent)
{
}
