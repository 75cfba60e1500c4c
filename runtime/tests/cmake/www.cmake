# The network library on loopback: the HTTP server driven by curl and raw sockets, clients cut
# off at the end of a connection's lifetime (about 40 seconds, three servers at once), a UDP
# round trip with a Python peer, and address texts refused before anything is sent.
foreach(part http lifetime udp addresses)
  add_test(NAME program_www_${part}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/www/run-www-tests ${part})
  set_tests_properties(program_www_${part} PROPERTIES LABELS "runtime;programs" TIMEOUT 120
    ENVIRONMENT "KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>")
endforeach()
