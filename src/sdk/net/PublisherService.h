#pragma once

#include "engine/Engine.h"

/// Where the publisher's two services are, and how this installation introduces itself to them. The addresses are the
/// native values "apiUrl" and "documentUrl"; without them every request fails before it connects.
struct PublisherService {
    using Fields = OrderedMap<std::string, std::string>;

    // Neither ends in a slash.
    static std::string ApiRoot();
    static std::string DocumentRoot();
    static std::string MiniBase() { return ApiRoot() + "/mini"; }

    static Fields StandardHeaders();
    /// A compact JSON object of strings, in the fields' order.
    static std::string ToJson(const Fields& fields);

    static bool IsLoopback(const std::string& url);
    /// What is sent there cannot be read on the way.
    static bool IsConfidential(const std::string& url);
};
