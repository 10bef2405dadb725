#include "platform/decode_beside.h"

#include <QCoreApplication>

namespace platform::detail {

// Weak, so that a test program can hold a decode here as a slow file would.
[[gnu::weak]] void decodeStarting() {}

DeletionsAfterWait::DeletionsAfterWait()
{
    QCoreApplication::instance()->installEventFilter(this);
}

// Asked again now, a deletion happens once the code that waited has returned to the event loop it came from.
DeletionsAfterWait::~DeletionsAfterWait()
{
    QCoreApplication::instance()->removeEventFilter(this);
    for (const QPointer<QObject>& object : std::as_const(kept_)) {
        if (object)
            object->deleteLater();
    }
}

bool DeletionsAfterWait::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DeferredDelete)
        return false;
    kept_ << watched;
    return true;
}

} // namespace platform::detail
