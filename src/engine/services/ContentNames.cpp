/*
 * Gathers the names that readers report into one list, in order, until `Take` hands it over and
 * leaves it empty. The public functions differ only in the kind they pass and whether an atlas
 * goes along; `Note` decides what is kept.
 */
#include "engine/services/ContentNames.h"

#include "engine/services/ContentError.h"

#include <utility>

namespace engine {
namespace {

std::vector<ContentNames::Use> uses;

void Note(ContentNames::Kind kind, std::string name, ContentNames::Place place, std::string atlas = {}) {
    // `place` is tested before it is dereferenced, which an empty optional does not allow.
    if (StrictContent::IsOn() && place) uses.push_back({kind, std::move(name), std::move(*place), std::move(atlas)});
}

} // namespace

void ContentNames::Picture(std::string name, Place place, std::string atlas) {
    Note(Kind::Picture, std::move(name), std::move(place), std::move(atlas));
}

void ContentNames::Frames(std::string prefix, Place place, std::string atlas) {
    Note(Kind::Frames, std::move(prefix), std::move(place), std::move(atlas));
}

void ContentNames::Text(std::string key, Place place) {
    Note(Kind::Text, std::move(key), std::move(place));
}

void ContentNames::Atlas(std::string atlas, Place place) {
    Note(Kind::Atlas, std::move(atlas), std::move(place));
}

std::vector<ContentNames::Use> ContentNames::Take() {
    return std::exchange(uses, {});
}

} // namespace engine
