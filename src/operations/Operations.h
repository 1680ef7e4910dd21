#pragma once

// All that a type's source units need to instantiate its three classes.

#include "Cloning.h"
#include "Equality.h"
#include "Identity.h"
#include "Members.h"
#include "Reading.h"
#include "Registration.h"
#include "Validation.h"
#include "Values.h"
#include "Writing.h"
