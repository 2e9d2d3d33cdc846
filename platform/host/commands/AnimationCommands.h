// The two commands about time and units that scene files hold too.
#pragma once

#include "mel/Syntax.h"

namespace host {

const mel::Syntax& currentUnitSyntax();
mel::Value currentUnit(const mel::Arguments& arguments);

const mel::Syntax& playbackOptionsSyntax();
mel::Value playbackOptions(const mel::Arguments& arguments);

} // namespace host
