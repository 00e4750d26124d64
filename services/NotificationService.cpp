/*
 * Hands out the built-in desktop service until another is installed; the installed pointer is
 * borrowed, never deleted here.
 */
#include "services/NotificationService.h"

#include "services/DesktopNotificationService.h"

namespace {
DesktopNotificationService desktop;
NotificationService* installed = nullptr;
}  // namespace

NotificationService& NotificationService::Current() { return installed ? *installed : desktop; }
void NotificationService::Install(NotificationService* service) { installed = service; }
