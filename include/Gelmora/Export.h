/*
 * Makes GELMORA_API export symbols while Gelmora is built, and import them elsewhere.
 */
#pragma once

#include <xmlrt/CoreExport.h>

#if defined(Gelmora_EXPORTS)
#define GELMORA_API XMLRT_EXPORT
#else
#define GELMORA_API XMLRT_IMPORT
#endif
