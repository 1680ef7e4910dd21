#pragma once

// XMLRT_VISIBLE marks header-only classes whose type information must be shared between libraries.
#if defined(_WIN32)
#define XMLRT_EXPORT __declspec(dllexport)
#define XMLRT_IMPORT __declspec(dllimport)
#define XMLRT_VISIBLE
#else
#define XMLRT_EXPORT __attribute__((visibility("default")))
#define XMLRT_IMPORT XMLRT_EXPORT
#define XMLRT_VISIBLE XMLRT_EXPORT
#endif

#if defined(xmlrt_core_EXPORTS)
#define XMLRT_CORE_API XMLRT_EXPORT
#else
#define XMLRT_CORE_API XMLRT_IMPORT
#endif
