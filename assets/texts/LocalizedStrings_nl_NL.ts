<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="ABOUT_CONTENT_TEXT"><source/><translation>Met de Quillmere-app hebt u uw vakantiepark op zak: de plattegrond, openingstijden, activiteiten, restaurants en het laatste nieuws, ook zonder verbinding.&#10;&#10;Versie [APP_VERSION]</translation></message>
    <message id="ABOUT_CONTENT_TEXT2"><source/><translation>Tijden en prijzen kunnen wijzigen. De receptie helpt u graag verder.&#10;&#10;© Quillmere</translation></message>
    <message id="ABOUT_CONTENT_TITLE"><source/><translation>Over deze app</translation></message>
    <message id="BUTTON_BACK"><source/><translation>Terug</translation></message>
    <message id="BUTTON_HOME"><source/><translation>Start</translation></message>
    <message id="BUTTON_SETTINGS"><source/><translation>Instellingen</translation></message>
    <message id="CONFIRM_ACCEPT"><source/><translation>Ja</translation></message>
    <message id="CONFIRM_CANCEL"><source/><translation>Nee</translation></message>
    <message id="CONFIRM_OK"><source/><translation>OK</translation></message>
    <message id="COUNTRY_BE"><source/><translation>België</translation></message>
    <message id="COUNTRY_DE"><source/><translation>Duitsland</translation></message>
    <message id="COUNTRY_FR"><source/><translation>Frankrijk</translation></message>
    <message id="COUNTRY_NL"><source/><translation>Nederland</translation></message>
    <message id="DAY_OF_WEEK_0"><source/><translation>Zondag</translation></message>
    <message id="DAY_OF_WEEK_1"><source/><translation>Maandag</translation></message>
    <message id="DAY_OF_WEEK_2"><source/><translation>Dinsdag</translation></message>
    <message id="DAY_OF_WEEK_3"><source/><translation>Woensdag</translation></message>
    <message id="DAY_OF_WEEK_4"><source/><translation>Donderdag</translation></message>
    <message id="DAY_OF_WEEK_5"><source/><translation>Vrijdag</translation></message>
    <message id="DAY_OF_WEEK_6"><source/><translation>Zaterdag</translation></message>
    <message id="FIRST_RUN_BUTTON"><source/><translation>Aan de slag</translation></message>
    <message id="FIRST_RUN_TEXT"><source/><translation>Vind uw weg op de plattegrond, bekijk wat er open is en wat er te doen is, en reserveer een tafel voor vanavond.&#10;&#10;Kies uw taal en uw park. De informatie over het park wordt één keer gedownload, het liefst via wifi, en werkt daarna ook zonder verbinding.&#10;&#10;Via de instellingen kiest u altijd een andere taal of een ander park.</translation></message>
    <message id="FIRST_RUN_TITLE"><source/><translation>Welkom bij Quillmere</translation></message>
    <message id="LANGUAGE_SELECTION_HEADING"><source/><translation>Kies uw taal</translation></message>
    <message id="LANG_DUTCH"><source/><translation>Nederlands</translation></message>
    <message id="LANG_ENGLISH"><source/><translation>English</translation></message>
    <message id="LANG_FRENCH"><source/><translation>Français</translation></message>
    <message id="LANG_GERMAN"><source/><translation>Deutsch</translation></message>
    <message id="LOADING_ACTION_DOWNLOADING"><source/><translation>Parkinformatie downloaden…</translation></message>
    <message id="LOADING_ACTION_PROCESSING"><source/><translation>Bijna klaar…</translation></message>
    <message id="LOADING_DOWNLOAD_FAILED_MESSAGE"><source/><translation>We konden niet nagaan of er nieuwe parkinformatie is. Wilt u verdergaan met de informatie op dit toestel?</translation></message>
    <message id="LOADING_NEW_DOWNLOAD_MESSAGE"><source/><translation>Er is nieuwe informatie over dit park. Wilt u die nu downloaden?</translation></message>
    <message id="LOADING_NEW_DOWNLOAD_TITLE"><source/><translation>Nieuwe parkinformatie</translation></message>
    <message id="LOADING_TEXT"><source/><translation>Laden…</translation></message>
    <message id="LOCATION_PREFIX1"><source/><translation>bij</translation></message>
    <message id="LOCATION_PREFIX2"><source/><translation>in</translation></message>
    <message id="LOCATION_PREFIX3"><source/><translation>in de</translation></message>
    <message id="LOCATION_PREFIX4"><source/><translation>op</translation></message>
    <message id="MORE_INFO_MENU_LABEL"><source/><translation>Meer</translation></message>
    <message id="MORE_INFO_OPTION_DISCOUNT"><source/><translation>Korting</translation></message>
    <message id="MORE_INFO_OPTION_PARK"><source/><translation>Het park</translation></message>
    <message id="PAGING_NEXT"><source/><translation>Volgende pagina</translation></message>
    <message id="PAGING_PREVIOUS"><source/><translation>Vorige pagina</translation></message>
    <message id="PARKLOADING_CLEAR_CACHE_FAILED_MESSAGE"><source/><translation>Niet alle opgeslagen parkinformatie kon worden verwijderd. Start de app opnieuw en probeer het nog eens.</translation></message>
    <message id="PARKLOADING_CLEAR_CACHE_FAILED_TITLE"><source/><translation>Verwijderen mislukt</translation></message>
    <message id="PARKLOADING_DISKSPACE_MESSAGE"><source/><translation>Er is te weinig ruimte op dit toestel voor de parkinformatie. Maak ruimte vrij en probeer het opnieuw.</translation></message>
    <message id="PARKLOADING_DISKSPACE_TITLE"><source/><translation>Te weinig ruimte</translation></message>
    <message id="PARKLOADING_DOWNLOAD_ERROR_MESSAGE"><source/><translation>De parkinformatie kon niet worden geladen. Controleer uw verbinding en probeer het opnieuw.</translation></message>
    <message id="PARKLOADING_DOWNLOAD_ERROR_TITLE"><source/><translation>Downloaden mislukt</translation></message>
    <message id="PARK_SELECTION_HEADING"><source/><translation>Kies uw park</translation></message>
    <message id="PDF_VIEWER_CLOSE_BUTTON"><source/><translation>Sluiten</translation></message>
    <message id="PDF_VIEWER_CLOSE_MESSAGE"><source/><translation>Wilt u de shop verlaten?</translation></message>
    <message id="PDF_VIEWER_GENERAL_ERROR"><source/><translation>Dit kon niet worden geladen. Controleer uw verbinding en probeer het opnieuw.</translation></message>
    <message id="PDF_VIEWER_NO_PDF_HANDLER"><source/><translation>Dit document kan niet worden getoond.</translation></message>
    <message id="PDF_VIEWER_SHOP_TITLE"><source/><translation>Quillmere Shop</translation></message>
    <message id="SETTINGS_OPTION_ABOUT"><source/><translation>Over deze app</translation></message>
    <message id="SETTINGS_OPTION_INFO"><source/><translation>Introductie</translation></message>
    <message id="SETTINGS_OPTION_LANG"><source/><translation>Andere taal</translation></message>
    <message id="SETTINGS_OPTION_MESSAGES"><source/><translation>Berichten</translation></message>
    <message id="SETTINGS_OPTION_PARK"><source/><translation>Ander park</translation></message>
    <message id="SETTINGS_OPTION_REFRESH"><source/><translation>Inhoud vernieuwen</translation></message>
    <message id="SETTINGS_REFRESH_WARNING"><source/><translation>Alle opgeslagen parkinformatie wordt verwijderd en opnieuw gedownload. Daarvoor is een verbinding nodig. Wilt u doorgaan?</translation></message>
    <message id="VIEW_ACTIVITIES"><source/><translation>Activiteiten</translation></message>
    <message id="VIEW_FOOD"><source/><translation>Eten &amp; drinken</translation></message>
    <message id="VIEW_FOOD_TAB"><source/><translation>Eten</translation></message>
    <message id="VIEW_MAP"><source/><translation>Plattegrond</translation></message>
    <message id="VIEW_NEWS"><source/><translation>Nieuws</translation></message>
    <message id="VIEW_OPENINGHOURS"><source/><translation>Openingstijden</translation></message>
    <message id="VIEW_OPENINGHOURS_TAB"><source/><translation>Tijden</translation></message>
    <message id="VIEW_SHOP"><source/><translation>Shop</translation></message>
</context>
</TS>
