# The real-name registration of the two channel editions: the panel on the start scene, the
# server's skip answer, the registration, and the edition a development run is given.
target_sources(twofold_tests PRIVATE game/frontend/UIPageMainRealNameTest.cpp
                                     app/AppEditionTest.cpp)
# The Rivpod edition's first launch offline: the offline choice opens the registration, a name
# and a synthetic number pass three seconds later, and the offline choice then enters the menu.
# The number is in no output, no dump and no file of the data folder.
set(real_name_number 320102199003071239)
twofold_app_run(App.RealNameRegistersOfflineThenEntersTheMenu app-run-real-name
                -DEDITION=rivpod
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/real-name.input -DFRAMES=620
                -DSCENE=2 -DPAGE=menu
                "-DEXPECT=realName.shown=OFF;realName.registered=ON"
                -DNO_MESSAGE=${real_name_number}
                "-DABSENT=*:${real_name_number}")
