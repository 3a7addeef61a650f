#pragma once

// Library headers that nearly every source needs.

#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>
