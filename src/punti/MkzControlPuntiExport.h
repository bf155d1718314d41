#pragma once

#include <QtGlobal>

// The library is built with hidden symbols; only what a host uses is exported.
#if defined(MKZCONTROLPUNTI_LIBRARY)
#define MKZPUNTI_EXPORT Q_DECL_EXPORT
#else
#define MKZPUNTI_EXPORT Q_DECL_IMPORT
#endif
