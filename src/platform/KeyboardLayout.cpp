#include "platform/KeyboardLayout.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>
#include <QString>
#include <QStringList>

#ifdef TAVRENA_HAVE_XKB
#include <X11/XKBlib.h>
#include <X11/extensions/XKBrules.h>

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
#endif

} // namespace

bool isUsEnglish()
{
#ifdef TAVRENA_HAVE_XKB
    // The offscreen platform offers the interface without a display.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (Display *display = x11 ? x11->display() : nullptr) {
        QString layout, variant;
        if (activeXkbLayout(display, &layout, &variant))
            return layout == QLatin1String("us") && variant.isEmpty();
    }
#endif
    const QLocale locale = QGuiApplication::inputMethod()->locale();
    return locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates;
}

} // namespace KeyboardLayout
