// Numbers shared between the resource scripts and the code, one block per owner. The numbers are
// fixed: a second start posts command 32776, the help topics and the installer rely on them.
// Each block's resources live in the .rc fragment named beside it.
#pragma once

// ---- Main window (main_window.rc): icons, menu 128, accelerators 128, prompt strings ----------
// Icons, menu and accelerators share 128.
#define IDR_MAINFRAME 128
#define IDI_OWNER 197

// Commands of the menu and the accelerator table; the prompt strings share these numbers.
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

// ---- About box (about.rc): template 100 --------------------------------------------------------
#define IDD_ABOUTBOX 100
#define IDB_ABOUT 192
#define IDC_ABOUT_VERSION 1027
#define IDC_ABOUT_COPYRIGHT 1028
#define IDC_ABOUT_EMAIL 1070
#define IDC_ABOUT_HOMEPAGE 1071
#define IDC_ABOUT_LOCATIONS 1072
#define IDC_ABOUT_TIMEZONES 1073
#define IDC_ABOUT_PICTURE 1081

// ---- Pictures (pictures.rc): menu pictures, the turn cursor, the sheet's toolbar and picker ----
// Menu pictures, 16 x 15; light grey is transparent.
#define IDB_MENU_SETTINGS 145
#define IDB_MENU_UPDATE_NOW 156
#define IDB_MENU_VIEW_FIXED 158
#define IDB_MENU_ABOUT 159
#define IDB_MENU_EXIT 160
#define IDB_MENU_VIEW_SUN 161
#define IDB_MENU_HELP 162
#define IDB_MENU_VIEW_MERCATOR 165
#define IDB_MENU_VIEW_GLOBE 181
#define IDB_MENU_WINDOW_LEVEL 194
// The cursor where a Ctrl-drag turns the globe.
#define IDC_CURSOR_TURN 150
// The settings sheet: the View page's location picker button and the toolbar strip (Help, About).
#define IDB_LOCATION_PICKER 146
#define IDB_SHEET_TOOLBAR 184
