#pragma once
// Display scaling: widgets, fonts and style sheets are written in pixels of a
// 96-dpi screen; these functions turn them into device pixels by one factor
// from a fixed ladder, read once from the screen's density and kept.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// The screen's horizontal density (96 when no screen is known).
int readScreenDpi();
// The factor (1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 3.5 or 4.0); computed on first call.
double DpiScale();
// Recomputes the factor from the screen without marking it computed.
void refreshDpiScale();
// True when the stored factor is above 1.0; does not compute it.
bool isDpiScaled();

int scaleByDpi(int value);
int unscaleByDpi(int value);
double scaleRealByDpi(double value);
// Each dimension multiplied and truncated.
QSize scaleSizeByDpi(int width, int height);
// Rounded to the nearest; an unbounded dimension (16777215) is kept.
QSize scaleSizeByDpi(const QSize &size);
QRect scaleRectByDpi(const QRect &rect);
QMargins scaleMarginsByDpi(const QMargins &margins);
// Every "<digits>px" scaled, every "<digits>pt" turned into scaled pixels.
QString scaleStyleSheetByDpi(const QString &styleSheet);
// Rescales a widget and its named child widgets; call once per tree.
void rescaleWidgetByDpi(QWidget *widget);
