#pragma once
// The screens that the window and picture helpers place and size things by:
// the default screen and the one that holds the mouse pointer, with their
// number, full and available areas. Tests can put a screen of their own in
// place of the real ones.

#include <QRect>

class QScreen;

class DesktopScreens
{
public:
    struct Screen
    {
        int number = -1;          // index in QGuiApplication::screens()
        QRect geometry;           // the whole screen
        QRect availableGeometry;  // without task bars and docks
        QScreen *screen = nullptr;

        bool isValid() const { return number >= 0; }
    };

    // The primary screen; invalid when the application has no screen.
    static Screen primary();
    // The screen under the mouse pointer, else the primary screen.
    static Screen underCursor();

    // Both calls give this screen until an invalid one restores the real screens.
    static void setScreenForTest(const Screen &screen);

private:
    DesktopScreens() = delete;
};
