// Identifiers of the program's resources and commands. Numbers are fixed: a second start posts
// command 32776, and the installer relies on the caption.
#pragma once

// Icons, menu and accelerators share 128.
#define IDR_MAINFRAME 128
#define IDI_OWNER 197
#define IDD_OWNER 198

#define ID_SETTINGS 32776
#define ID_UPDATE_NOW 32777
#define ID_VIEW_FROM 32781
#define ID_HELP_TOPICS 32783
#define ID_VIEW_TYPE 32784
#define ID_MAGNIFY_UP 32785
#define ID_MAGNIFY_DOWN 32786
#define ID_LEVEL_TOP 32805
#define ID_LEVEL_BOTTOM 32806
#define ID_LEVEL_NORMAL 32807
#define ID_LONGITUDE_LEFT 32808
#define ID_LONGITUDE_RIGHT 32809
#define ID_LATITUDE_UP 32810
#define ID_LATITUDE_DOWN 32811
#define ID_TOGGLE_NAMES 32812
#define ID_TOGGLE_MARKERS 32813
#define ID_TOGGLE_SHADING 32814
#define ID_TOGGLE_SHADOW 32815
#define ID_TOGGLE_DATE_LINE 32816
#define ID_TOGGLE_ZONES_SEA 32817
#define ID_TOGGLE_ZONES_LAND 32818
#define ID_TOGGLE_EQUATOR 32819
#define ID_TOGGLE_24_HOUR 32820
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_HELP 57670

#define IDS_UPDATE_NOW_PROMPT ID_UPDATE_NOW
#define IDS_EXIT_PROMPT ID_APP_EXIT
