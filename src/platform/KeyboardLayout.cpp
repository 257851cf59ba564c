#include "platform/KeyboardLayout.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>
#include <QString>
#include <QStringList>

#ifdef TAVRENA_HAVE_XKB
#include <X11/XKBlib.h>
#include <X11/extensions/XKBrules.h>
#include <xcb/xproto.h>

#include <cstdlib>
#endif

namespace KeyboardLayout {

namespace {

#ifdef TAVRENA_HAVE_XKB
// The layout and variant of the active group, from the rules names the
// server keeps ("us,ru" and ","). False when the display does not say.
bool activeXkbLayout(Display *display, QString *layout, QString *variant)
{
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return false;
    char *rules = nullptr;
    XkbRF_VarDefsRec names = {};
    if (!XkbRF_GetNamesProp(display, &rules, &names))
        return false;
    const QStringList layouts = QString::fromLatin1(names.layout ? names.layout : "").split(QLatin1Char(','));
    const QStringList variants = QString::fromLatin1(names.variant ? names.variant : "").split(QLatin1Char(','));
    std::free(rules);
    std::free(names.model);
    std::free(names.layout);
    std::free(names.variant);
    std::free(names.options);
    *layout = layouts.value(state.group).trimmed();
    *variant = variants.value(state.group).trimmed();
    return !layout->isEmpty();
}

// Asking the server costs two round trips; ask only after it has sent
// something that may mean a new layout, so an idle program stays idle.
class LayoutEvents : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type == "xcb_generic_event_t") {
            // The event kind is the first byte; XKB's state and keyboard
            // notifications are extension events (64 and up).
            const auto *event = static_cast<const xcb_generic_event_t *>(message);
            const unsigned kind = event->response_type & 0x7f;
            // Of the property changes only the rules names matter: a shown or
            // hidden window changes properties too, and must not cost a question.
            if (kind >= 64 || kind == XCB_MAPPING_NOTIFY
                || (kind == XCB_PROPERTY_NOTIFY
                    && reinterpret_cast<const xcb_property_notify_event_t *>(event)->atom == rulesNames))
                stale = true;
        }
        return false;
    }

    bool stale = true;
    bool usEnglish = false;
    Atom rulesNames = None;
};
#endif

} // namespace

bool isUsEnglish()
{
#ifdef TAVRENA_HAVE_XKB
    // Looked up once per application: the timer asks ten times a second.
    static LayoutEvents events;
    static const QCoreApplication *watched = nullptr;
    static Display *display = nullptr;
    if (watched != qGuiApp) {
        watched = qGuiApp;
        // The offscreen platform offers the interface without a display.
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        display = x11 ? x11->display() : nullptr;
        if (display) {
            qGuiApp->installNativeEventFilter(&events);
            events.rulesNames = XInternAtom(display, _XKB_RF_NAMES_PROP_ATOM, False);
        }
        events.stale = true;
    }
    if (display) {
        if (!events.stale)
            return events.usEnglish;
        QString layout, variant;
        if (activeXkbLayout(display, &layout, &variant)) {
            events.stale = false;
            events.usEnglish = layout == QLatin1String("us") && variant.isEmpty();
            return events.usEnglish;
        }
    }
#endif
    const QLocale locale = QGuiApplication::inputMethod()->locale();
    return locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates;
}

} // namespace KeyboardLayout
