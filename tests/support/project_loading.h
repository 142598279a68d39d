// Loading a project text the way a user's load does, answering whether the text was accepted: a
// parse or conversion error is a refusal; anything else thrown is a fault and passes through.
#pragma once

#include <string_view>

#include "project/project.h"
#include "projectfile/fields.h"
#include "projectfile/project_file.h"
#include "rpp/reader.h"

namespace owltest {

inline bool loadsProject(sim::Project& project, std::string_view text) {
    try {
        sim::projectfile::loadProjectText(project, text);
        return true;
    } catch (const sim::rpp::ParseError&) {
        return false;
    } catch (const sim::projectfile::ConversionError&) {
        return false;
    }
}

}  // namespace owltest
