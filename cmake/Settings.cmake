# Build settings. Defaults point at loopback, where the development stand-in for
# the site answers; a release build passes the real values with -D.
set(POKER_SITE_URL "http://127.0.0.1:8780" CACHE STRING "Web service: scheme, host and port")
set(POKER_PAYMENT_URL "https://127.0.0.1:8781" CACHE STRING "Secure payment host")
set(POKER_STATIC_URL "http://127.0.0.1:8782" CACHE STRING "Static-asset host")
set(POKER_HELP_URL "http://127.0.0.1:8783" CACHE STRING "Help-content host")
set(POKER_SOCKET_HOST "127.0.0.1" CACHE STRING "Socket server address")
set(POKER_SOCKET_PORT "4447" CACHE STRING "Socket server port")
set(POKER_APP_URL "" CACHE STRING "Store listing of the application")
set(POKER_FACEBOOK_APP_ID "" CACHE STRING "Facebook application id")
set(POKER_ANALYTICS_KEY "" CACHE STRING "Analytics key")
set(POKER_HANDSHAKE_KEY "" CACHE STRING "Guest handshake key")
set(POKER_HANDSHAKE_SYMBOLS "" CACHE STRING "Guest handshake symbol table (66 symbols)")
set(POKER_STORE_PUBLIC_KEY "" CACHE STRING "In-app purchase public key")
set(POKER_PUSH_SENDER "" CACHE STRING "Push sender number")
set(POKER_AD_UNIT_ROOM "" CACHE STRING "Banner unit of the room list")
set(POKER_AD_UNIT_TABLE "" CACHE STRING "Banner unit of the table")
set(POKER_AD_UNIT_INTERSTITIAL "" CACHE STRING "Interstitial unit")
set(POKER_SUPPORT_EMAIL_DEFAULT "support@velmor.com")
set(POKER_SUPPORT_EMAIL "${POKER_SUPPORT_EMAIL_DEFAULT}" CACHE STRING "Support e-mail shown in payment errors")
# The payment error text names it: an empty address (as older caches hold) is the default.
if(POKER_SUPPORT_EMAIL STREQUAL "")
  set(POKER_SUPPORT_EMAIL "${POKER_SUPPORT_EMAIL_DEFAULT}" CACHE STRING "Support e-mail shown in payment errors" FORCE)
endif()
set(POKER_OTHER_GAME_IDS "" CACHE STRING "Store identifiers of the site's other games, comma separated")
set(POKER_STAFF_NAMES "" CACHE STRING "Staff names hidden from the players list, comma separated")
set(POKER_WORD_FILTER "idiot,stupid,moron,cretin,imbecil,prostule,fraiere,dobitoc,tampitule" CACHE STRING "Words filtered from the lobby chat, comma separated, applied in order; lower-case letters and blanks only")
set(POKER_ROOM_PICTURES "" CACHE STRING "Names of the room pictures, comma separated")
set(POKER_EXTRA_CA_FILE "" CACHE STRING "PEM file of certificates trusted for https besides the system's")
set(POKER_STORE_URL "https://play.google.com" CACHE STRING "App store host of the slot machine's try-out pages")
set(POKER_SLOT_GAME_IDS "" CACHE STRING "Store identifiers of the slot machine's eight games in reel order, comma separated")

# Every setting but the port lands in a C string literal: it is escaped there,
# so a backslash or a quote in a value stays that character. Scoped to the
# function, the escaped values never reach the rest of the build.
function(quarlix_write_config)
  foreach(name
      POKER_SITE_URL POKER_PAYMENT_URL POKER_STATIC_URL POKER_HELP_URL POKER_SOCKET_HOST POKER_APP_URL
      POKER_FACEBOOK_APP_ID POKER_ANALYTICS_KEY POKER_HANDSHAKE_KEY POKER_HANDSHAKE_SYMBOLS
      POKER_STORE_PUBLIC_KEY POKER_PUSH_SENDER POKER_AD_UNIT_ROOM POKER_AD_UNIT_TABLE
      POKER_AD_UNIT_INTERSTITIAL POKER_SUPPORT_EMAIL POKER_OTHER_GAME_IDS POKER_STAFF_NAMES
      POKER_WORD_FILTER POKER_ROOM_PICTURES POKER_EXTRA_CA_FILE POKER_STORE_URL POKER_SLOT_GAME_IDS)
    set(value "${${name}}")
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    string(REPLACE "\r" "\\r" value "${value}")
    set(${name} "${value}")
  endforeach()
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/quarlix_config.h.in" "${CMAKE_BINARY_DIR}/generated/quarlix_config.h" @ONLY)
endfunction()
quarlix_write_config()
