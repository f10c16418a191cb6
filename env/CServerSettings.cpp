/*
 * Constructs the settings without a parent, so no QObject parent deletes them.
 */
#include "env/CServerSettings.h"

CServerSettings::CServerSettings()
    : QObject(nullptr)
{
}
