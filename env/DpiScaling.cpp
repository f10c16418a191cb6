/*
 * Scaling rests on one process-wide factor, which DpiScale() derives from the screen on first use
 * and the other conversions fetch through it. At factor 1.0 they hand their input back unchanged.
 * rescaleWidgetByDpi() combines the margin, size and style sheet conversions and walks down the
 * widget tree. Nothing records which widgets have been scaled.
 */
#include "env/DpiScaling.h"

#include "platform/ScreenDpi.h"

#include <QLayout>
#include <QWidget>

#include <atomic>
#include <cmath>

namespace {

constexpr int kUnbounded = 16777215;  // QWIDGETSIZE_MAX

// The factor is stored before the flag, and the flag with release order, so a thread that sees the
// flag set also sees the factor.
std::atomic<double> g_scaleFactor{1.0};
std::atomic<bool> g_scaleComputed{false};

double factorForDpi(int dpi)
{
    // The ratio drops to the step below it: 120 dpi is 1.25 and gives 1.2, 168 dpi is 1.75 and
    // gives 1.5. Limits sit just under each step so that a rounding error in the division cannot
    // cost a step.
    const double ratio = dpi / 96.0;
    if (ratio < 1.1999999999)
        return 1.0;
    if (ratio < 1.4999999999)
        return 1.2;
    if (ratio < 1.9999999999)
        return 1.5;
    if (ratio < 2.4999999999)
        return 2.0;
    if (ratio < 2.9999999999)
        return 2.5;
    if (ratio < 3.4999999999)
        return 3.0;
    if (ratio < 3.9999999999)
        return 3.5;
    return 4.0;
}

int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

bool startsWithDigit(const QString &text)
{
    return !text.isEmpty() && text.at(0).isDigit();
}

// The number before the two unit letters of a pending length; 0 when it is none.
int pendingNumber(const QString &pending)
{
    bool ok = false;
    const int number = pending.left(pending.size() - 2).toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

int readScreenDpi()
{
    return ScreenDpi::horizontalDpi();
}

double DpiScale()
{
    if (g_scaleComputed.load(std::memory_order_acquire))
        return g_scaleFactor.load(std::memory_order_relaxed);
    const double factor = factorForDpi(readScreenDpi());
    g_scaleFactor.store(factor, std::memory_order_relaxed);
    g_scaleComputed.store(true, std::memory_order_release);
    return factor;
}

void refreshDpiScale()
{
    // Affects later conversions; widgets already scaled keep their sizes. If DpiScale() has not
    // run yet, its first call still reads the screen again.
    g_scaleFactor.store(factorForDpi(readScreenDpi()), std::memory_order_relaxed);
}

bool isDpiScaled()
{
    // Before the factor is first computed this is false, as it starts at 1.0.
    return g_scaleFactor.load(std::memory_order_relaxed) > 1.0;
}

int scaleByDpi(int value)
{
    const double factor = DpiScale();
    if (factor == 1.0)
        return value;
    // Truncates toward zero: at 1.5, 5 becomes 7.
    return int(value * factor);
}

int unscaleByDpi(int value)
{
    const double factor = DpiScale();
    if (factor == 1.0)
        return value;
    // Not an exact inverse, since both directions truncate: at 1.5, 5 scales to 7 and comes back
    // as 4.
    return int(value / factor);
}

double scaleRealByDpi(double value)
{
    const double factor = DpiScale();
    if (factor == 1.0)
        return value;
    return value * factor;
}

QSize scaleSizeByDpi(int width, int height)
{
    const double factor = DpiScale();
    if (factor == 1.0)
        return QSize(width, height);
    return QSize(int(width * factor), int(height * factor));
}

QSize scaleSizeByDpi(const QSize &size)
{
    const double factor = DpiScale();
    if (factor == 1.0)
        return size;
    const int width = size.width();
    const int height = size.height();
    // With one side unbounded, just the other grows: at 1.5, a height of 200 becomes 300.
    if (width >= kUnbounded && height < kUnbounded)
        return QSize(width, roundHalfUp(height * factor));
    if (width < kUnbounded && height >= kUnbounded)
        return QSize(roundHalfUp(width * factor), height);
    return QSize(roundHalfUp(width * factor), roundHalfUp(height * factor));
}

QRect scaleRectByDpi(const QRect &rect)
{
    if (DpiScale() == 1.0)
        return rect;
    // The top-left corner stays where it is; only the size is scaled.
    return QRect(rect.topLeft(), scaleSizeByDpi(rect.size()));
}

QMargins scaleMarginsByDpi(const QMargins &margins)
{
    const double factor = DpiScale();
    if (factor == 1.0)
        return margins;
    return QMargins(int(margins.left() * factor), int(margins.top() * factor),
                    int(margins.right() * factor), int(margins.bottom() * factor));
}

QString scaleStyleSheetByDpi(const QString &styleSheet)
{
    if (DpiScale() == 1.0 || styleSheet.isEmpty()
        || !styleSheet.contains(QLatin1String("px"), Qt::CaseInsensitive))
        return styleSheet;

    QString out;
    out.reserve(styleSheet.size() + 16);
    // Holds a possible length until its unit is known. At 1.5, "10px" collects as "10p", and the
    // "x" then emits "15px".
    QString pending;
    for (const QChar ch : styleSheet) {
        const QChar lower = ch.toLower();
        if (ch.isDigit()) {
            pending += ch;
        } else if (lower == QLatin1Char('p') && startsWithDigit(pending)) {
            pending += ch;
        } else if (lower == QLatin1Char('x') && pending.size() >= 2 && startsWithDigit(pending)
                   && pending.back() == QLatin1Char('p')) {
            pending += ch;
            out += QString::number(scaleByDpi(pendingNumber(pending))) + QLatin1String("px");
            pending.clear();
        } else {
            const bool pointUnit = lower == QLatin1Char('t') && pending.size() >= 2 && startsWithDigit(pending)
                && pending.back() == QLatin1Char('p');
            pending += ch;
            if (pointUnit) {
                const int scaled = scaleByDpi(pendingNumber(pending));
                // A point is 4/3 of a pixel at 96 dpi: at 1.5, "12pt" scales to 18 and is written
                // as "24px".
                out += QString::number((4 * scaled) / 3) + QLatin1String("px");
            } else {
                // No length after all, so the collected text goes out as it was.
                out += pending;
            }
            pending.clear();
        }
    }
    // Digits at the very end of the sheet are still pending here and would otherwise be lost.
    out += pending;
    return out;
}

// Values are read from the widget and written back scaled, so a second pass at 1.5 would take a
// minimum width of 100 from 150 to 225.
void rescaleWidgetByDpi(QWidget *widget)
{
    if (DpiScale() == 1.0 || !widget)
        return;
    if (QLayout *layout = widget->layout()) {
        layout->setContentsMargins(scaleMarginsByDpi(layout->contentsMargins()));
        const int spacing = layout->spacing();
        // A negative spacing is not a length in Qt, so it is passed on unscaled.
        layout->setSpacing(spacing < 0 ? spacing : scaleByDpi(spacing));
    }
    widget->setMinimumSize(scaleSizeByDpi(widget->minimumSize()));
    widget->setMaximumSize(scaleSizeByDpi(widget->maximumSize()));
    const QString styleSheet = widget->styleSheet();
    const QString scaledStyleSheet = scaleStyleSheetByDpi(styleSheet);
    // Setting a style sheet makes Qt restyle the widget, which is spared when the text is
    // unchanged.
    if (scaledStyleSheet != styleSheet)
        widget->setStyleSheet(scaledStyleSheet);

    for (QObject *child : widget->children()) {
        if (!child)
            continue;
        const QString name = child->objectName();
        if (name == QLatin1String("CChatView") && child->parent())
            continue;
        // Skipping a child skips its whole subtree, so a named widget below an unnamed one is not
        // reached. Names starting with "qt_" are those Qt gives its internal widgets.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (QWidget *childWidget = qobject_cast<QWidget *>(child))
            rescaleWidgetByDpi(childWidget);
    }
}
