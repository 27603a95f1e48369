#pragma once
// Marks the plug-in's C-linkage entry points; nothing else is visible.
#if defined(_WIN32)
#define ORLU_EXPORT extern "C" __declspec(dllexport)
#else
#define ORLU_EXPORT extern "C" __attribute__((visibility("default")))
#endif
