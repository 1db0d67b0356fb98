#include "enums/user_status.h"

#include <QDebug>

bool UserStatus::isTransitionAllowed(Value newValue) const
{
    switch (newValue) {
    case Active:
        return m_value == Suspended;
    case Suspended:
        return m_value == Active || m_value == DeletionInProgress;
    case DeletionInProgress:
        return m_value != DeletionInProgress;
    }
    qCritical() << "Unexpected newValue:" << int(newValue);
    return false;
}
