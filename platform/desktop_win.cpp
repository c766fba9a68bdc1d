#include "desktop.h"

namespace pelquin::platform {

bool desktopAvailable()
{
    return true;
}

} // namespace pelquin::platform
