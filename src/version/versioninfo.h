/* Tempello's version and maker data, kept in one place.
 *
 * Plain C preprocessor definitions so that both the C++ code and the Windows
 * resource script (which windres preprocesses) can include this file. */
#ifndef TEMPELLO_VERSIONINFO_H
#define TEMPELLO_VERSIONINFO_H

#define TEMPELLO_VERSION_MAJOR 3
#define TEMPELLO_VERSION_MINOR 0
#define TEMPELLO_VERSION_BUG 0
#define TEMPELLO_VERSION_NONRELEASE 0
#define TEMPELLO_VERSION_STRING "3.0.0.0"
/* Stage code 3 is the final-release stage. */
#define TEMPELLO_STAGE_CODE 3
#define TEMPELLO_STAGE_NAME "Final"

#define TEMPELLO_NAME "Tempello"
#define TEMPELLO_EXE_NAME "Tempello.exe"
#define TEMPELLO_APP_ID "org.tempello.Tempello"
#define TEMPELLO_MAKER_URL "https://www.tempello.org"
#define TEMPELLO_COPYRIGHT "Copyright (c) 2026 The Tempello developers"
#define TEMPELLO_AUTHOR_CREDIT "Written by the Tempello developers, www.tempello.org"

#endif
