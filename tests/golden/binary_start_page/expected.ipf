
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
        
 !&odq.&numsign.&dollar.%&amp.'&lpar.&rpar.&asterisk.+&comma.-&per./0123456789&colon.&semi.?&atsign.ABCDEFGHIJKLMNOPQRSTUVWXYZ&lbrk.&bsl.&rbrk.^_`abcdefghijklmnopqrstuvwxyz&lbrc.|&rbrc.~&Cc.‚ƒ„…†&cc.‰‹‘’“”•–—™› 
΅Ά£¤¥¦§&odq.©ª«¬­®―°±²³΄µ¶·ΈΉΊ»Ό½ΎΏΐΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡÒΣΤΥΦΧΨΩΪΫάέήίΰαβγδεζηθικλμνξοπρςστυφχψωϊϋόύώÿ        
 !&odq.&numsign.&dollar.%&amp.'&lpar.&rpar.&asterisk.+&comma.-&per./0123456789&colon.&semi.?&atsign.ABCDEFGHIJKLMNOPQRSTUVWXYZ&lbrk.&bsl.&rbrk.^_`abcdefghijklmnopqrstuvwxyz&lbrc.|&rbrc.~&Cc.‚ƒ„…†&cc.‰‹‘’“”•–—™› 
΅Ά£¤¥¦§&odq.©ª«¬­®―°±²³΄µ¶·ΈΉΊ»Ό½ΎΏΐΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡÒΣΤΥΦΧΨΩΪΫάέήίΰαβγδεζηθικλμνξοπρςστυφχψωϊϋόύώÿ        
 !&odq.&numsign.&dollar.%&amp.'&lpar.&rpar.&asterisk.+&comma.-&per./0123456789&colon.&semi.?&atsign.ABCDEFGHIJKLMNOPQRSTUVWXYZ&lbrk.&bsl.&rbrk.^_`abcdefghijklmnopqrstuvwxyz&lbrc.|&rbrc.~&Cc.‚ƒ„…†&cc.‰‹‘’“”•–—™› 
΅Ά£¤¥¦§&odq.©ª«¬­®―°±²³΄µ¶·ΈΉΊ»Ό½ΎΏΐΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡÒΣΤΥΦΧΨΩΪΫάέήίΰαβγδεζηθικλμνξοπρςστυφχψωϊϋόύώÿ        
 !&odq.&numsign.&dollar.%&amp.'&lpar.&rpar.&asterisk.+&comma.-&per./0123456789&colon.&semi.?&atsign.ABCDEFGHIJKLMNOPQRSTUVWXYZ&lbrk.&bsl.&rbrk.^_`abcdefghijklmnopqrstuvwxyz&lbrc.|&rbrc.~&Cc.‚ƒ„…†&cc.‰‹‘’“”•–—™› 
΅Ά£¤¥¦§&odq.©ª«¬­®―°±²³΄µ¶·ΈΉΊ»Ό½ΎΏΐΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡÒΣΤΥΦΧΨΩΪΫάέήίΰαβγδεζηθικλμνξοπρςστυφχψωϊϋόύώÿ:euserdoc.
