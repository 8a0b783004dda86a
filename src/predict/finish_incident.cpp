#include "finish_incident.h"

#include <array>

namespace zv {

std::string_view finishIncidentName(int finish) {
    static constexpr std::array<std::string_view, 5> names = {"落馬", "失格", "中止", "取消", "除外"};
    return isFinishIncident(finish) ? names[static_cast<size_t>(finish - 31)] : std::string_view();
}

}  // namespace zv
