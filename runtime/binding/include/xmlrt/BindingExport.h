#pragma once

#include <xmlrt/CoreExport.h>

#if defined(xmlrt_binding_EXPORTS)
#define XMLRT_BINDING_API XMLRT_EXPORT
#else
#define XMLRT_BINDING_API XMLRT_IMPORT
#endif
