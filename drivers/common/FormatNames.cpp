#include "drivers/common/FormatNames.h"

const std::array<const char *, 43> CommonInputFormatNames = {
    "None",      "Invalid",   "Unkown",    "SDTV NTSC", "SDTV PAL",   "SDTV SECAM", "SDTV BW",   "SDTV 480i",
    "SDTV 576i", "EDTV 480p", "EDTV 576p", "HDTV 720p", "HDTV 1035i", "HDTV 1080i", "HDTV 1080p", "HDTV 1080sF",
    "640x480",   "800x480",   "848x480",   "800x600",   "1280x600",   "1280x720",   "1024x768",  "1280x768",
    "1360x768",  "1280x800",  "1366x800",  "1152x864",  "1440x900",   "1600x900",   "1280x960",  "1280x1024",
    "1360x1024", "1364x1024", "1400x1050", "1680x1050", "1920x1080",  "2048x1080",  "1600x1200", "1920x1200",
    "1920x1440", "2048x1536", "1366x768",
};

const std::array<const char *, 38> CommonOutputFormatNames = {
    "SDTV PAL",         "SDTV NTSC",        "EDTV 480p",        "EDTV 576p",        "HDTV 720p",
    "HDTV 1035i",       "HDTV 1080i",       "HDTV 1080p",       "HDTV 1080sF",      "640x480",
    "848x480",          "800x600",          "1024x768",         "1360x768",         "1280x800",
    "1280x1024",        "1400x1050",        "1680x1050",        "1600x1200",        "1920x1200",
    "2048x1080",        "1280x720",         "1920x1080",        "1920x1080",        "1920x1080",
    "1920x1080",        "1440x900",         "1280x768",         "1366x800",         "1366x768",
    "Computer Custom1", "Computer Custom2", "Computer Custom3", "Computer Custom4", "Computer Custom5",
    "Computer Custom6", "Computer Custom7", "Computer Custom8",
};
