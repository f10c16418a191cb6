#pragma once
// The horizontal pixel density of the primary screen, for display scaling:
// the screen's logical density when an application with a screen exists, 96
// otherwise. Tests drive the scale ladder through the provider hook.

#include <functional>

class ScreenDpi
{
public:
    static int horizontalDpi();

    // Replaces the screen as the source of the density; an empty function
    // restores the screen.
    static void setProviderForTest(std::function<int()> provider);

private:
    ScreenDpi() = delete;
};
