#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

/// Runs `check` on items 0 to `count` - 1, a few at once, since reading files is most of the work. A `runtime_error`
/// that a check throws is thrown again once all are done, for the first failing item in their order, after
/// `name(item)` and a colon, so that the same damage is always told the same way.
void CheckEach(std::size_t count, const std::function<void(std::size_t)>& check,
               const std::function<std::string(std::size_t)>& name);

} // namespace engine
