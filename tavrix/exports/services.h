// The two service instances the exports reach, and what an export gives without its service.
//
// Both services are null until the first successful initSteam, then live, with their Steam
// registrations, until the process ends. Until then every export of a service gives its row's
// "no service" result, spelled noService::name; for a missing string record it gives its row's
// refused result, refused::name (tavrix/exports/export_list.h).
#pragma once

#include "tavrix/exports/export_list.h"

class Achivements;
class Leaderboard;

extern Leaderboard* g_leaderboard;
extern Achivements* g_achievements;

namespace script_export {

// A row's column as the EngineNumber the export returns; 0 when the export then does nothing.
constexpr EngineNumber resultOf(int32_t column) {
    return column == kNothing || column == kNa ? kEngineFalse
                                               : static_cast<EngineNumber>(column * 1024);
}

namespace noService {
#define TAVRIX_NO_SERVICE(name, result, service, noService, refused, ...)                          \
    constexpr EngineNumber name = resultOf(noService);
TAVRIX_SCRIPT_EXPORTS(TAVRIX_NO_SERVICE)
#undef TAVRIX_NO_SERVICE
} // namespace noService

namespace refused {
#define TAVRIX_REFUSED(name, result, service, noService, refused, ...)                             \
    constexpr EngineNumber name = resultOf(refused);
TAVRIX_SCRIPT_EXPORTS(TAVRIX_REFUSED)
#undef TAVRIX_REFUSED
} // namespace refused

} // namespace script_export

namespace noService = script_export::noService;
// What an export whose row has no result returns: a script must not rely on it.
constexpr EngineNumber kNoResult = kEngineFalse;
namespace refused = script_export::refused;
