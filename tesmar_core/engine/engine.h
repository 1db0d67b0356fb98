#pragma once

#include <QObject>

class UserEngine;

// The facade over the per-entity engines; lives on the main thread.
class Engine : public QObject
{
    Q_OBJECT

public:
    explicit Engine(QObject *parent = nullptr);

    // Owned by the engine and kept for its whole life.
    virtual UserEngine *userEngine() = 0;
};
