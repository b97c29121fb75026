// resources.h -- finding the program's compiled resources by name.
#pragma once

#include "platform/resource.h"

#include <string>

namespace zarimek::win {

// A resource name as the program passes it: a text, or a number made with
// MAKEINTRESOURCE (which names none of ours).  Compared without case.
bool is_int_resource(const char* name);
std::string resource_name(const char* name); // for messages: "#32512" for a number

const res::Menu* find_menu(const char* name);
const res::Dialog* find_dialog(const char* name);
const res::Binary* find_binary(const char* name, res::BinaryKind kind);

} // namespace zarimek::win
