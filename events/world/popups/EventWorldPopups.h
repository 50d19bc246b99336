#pragma once

// The templates of the event worlds' own popups, registered once at start-up. The calendar and the new-year
// popups, which stand on the worlds, register their own.
namespace EventWorldPopups {
void RegisterTemplates();
}
